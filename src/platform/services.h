#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start(std::string_view trackingId) = 0;
    virtual void trackPageView(std::string_view path) = 0;
};

struct ProfileAnswer {
    /// The player's own comes first; there is none after a failure.
    std::vector<std::string> profileIds;
    std::string error;
};

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;

    virtual bool supportsFacebook() const = 0;
    virtual void startFacebook(std::string_view appId, std::string_view option) = 0;
    virtual bool signedIn() const = 0;
    virtual void signIn(const std::vector<std::string>& permissions) = 0;
    /// Answered from `poll`, at most once.
    virtual void requestOwnProfile(std::function<void(const ProfileAnswer&)> onAnswer) = 0;
    /// Delivers what has arrived; run between frames.
    virtual void poll() = 0;
};

class Segmentation {
public:
    virtual ~Segmentation() = default;

    virtual void showUserAgreement() = 0;
};

class PushNotifications {
public:
    virtual ~PushNotifications() = default;

    /// False where the player has turned notifications off.
    virtual bool available() const = 0;
    virtual void start(std::string_view appId, std::string_view senderNumber, bool option) = 0;
};

class Interstitials {
public:
    virtual ~Interstitials() = default;

    virtual void start(std::string_view unitId) = 0;
    virtual void load(std::string_view unitId, bool showWhenLoaded) = 0;
};

struct VideoAdStatus {
    /// The event comes from the advert service itself and not from something that it is built on.
    bool ownLevel = true;
    std::string code;
};

class RewardedVideos {
public:
    virtual ~RewardedVideos() = default;

    /// Events arrive between frames.
    virtual void listen(std::function<void(const VideoAdStatus&)> onStatus) = 0;
    virtual void configure(std::string_view version, std::string_view appId, std::string_view zoneId) = 0;
    virtual bool videoAvailable(std::string_view zoneId) const = 0;
    virtual void show(std::string_view zoneId) = 0;
};

/// The outside services; null where the platform lacks one.
struct Services {
    Analytics* analytics = nullptr;
    RewardedVideos* rewardedVideos = nullptr;
    SocialNetwork* social = nullptr;
    Segmentation* segmentation = nullptr;
    PushNotifications* push = nullptr;
    Interstitials* interstitials = nullptr;
};

}  // namespace velmora::platform
