/*
 * Starts the outside services that the platform offers, links the player's Facebook profile and
 * chooses the advert behind a reward. A null service pointer means that the platform lacks that
 * service, and its step is skipped. `startServices` has to run before adverts are asked for, since
 * it configures the video service and starts the interstitials. A request then goes from
 * `adMobileCheck`, which keeps its count in the remote configuration, to `adMobileGo`, which picks
 * the kind of advert.
 */
#include "shell/services.h"

#include "platform/services.h"
#include "platform/settings.h"
#include "shell/game_root.h"
#include "shell/persistence.h"

namespace velmora::shell {
namespace {

// These are the numbers that the configuration entries hold, so their values must not shift.
enum AdvertKind { NoAdvert = 1, Interstitial, RewardedVideo };

/// The remote configuration's entry for each advert slot; only the last, the reward button, ever asks.
constexpr Numbered<std::string_view, 3> slotEntries{{"adsPreload", "adsInterLvl", "adsTheater"}};
/// Every so many requests, our own video plays in place of a network's advert.
constexpr double defaultRatio = 3;

void trace(GameRoot& root, std::string_view line) {
    root.platform.device.trace(line);
}

/// The game's side of the rewarded-video service, which may be missing. No reward depends on what it does.
class VideoAdPlayer {
public:
    explicit VideoAdPlayer(const platform::Platform& platform)
        : service_(platform.services.rewardedVideos), device_(platform.device) {}

    void configure(const platform::Settings::Adverts& ids) const {
        if (service_ == nullptr) return;
        // The listener captures the device and not `this`, because the player is a temporary that
        // is gone by the time a status arrives. The device has to outlive the listener.
        service_->listen([&device = device_](const platform::VideoAdStatus& status) {
            device.trace(status.code);
            if (status.ownLevel && status.code == "AdStarted") device.trace("Ad start");
            if (status.ownLevel && status.code == "AdFinished") device.trace("Ad stop");
        });
        service_->configure("1.0", ids.videoAppId, ids.videoZoneId);
    }

    void playVideo(std::string_view zone) const {
        device_.trace("play");
        if (service_ != nullptr && service_->videoAvailable(zone)) {
            service_->show(zone);
        } else {
            device_.trace("Video not available");
        }
    }

private:
    platform::RewardedVideos* service_;
    platform::Device& device_;
};

void startPush(GameRoot& root) {
    platform::PushNotifications* push = root.platform.services.push;
    if (push == nullptr || !push->available()) return trace(root, "Not supported or turned off.");
    push->start(root.platform.settings.push.appId, root.platform.settings.push.senderNumber, true);
    trace(root, "Supported");
}

void startInterstitials(GameRoot& root) {
    platform::Interstitials* interstitials = root.platform.services.interstitials;
    if (interstitials == nullptr)
        return trace(root, "The interstitial service cannot work on this platform.");
    interstitials->start(root.platform.settings.adverts.interstitialUnitId);
}

std::optional<std::string> profileIn(GameRoot& root, const platform::ProfileAnswer& answer) {
    // An empty list and an empty first id both count as failure; further ids are ignored.
    if (answer.profileIds.empty() || answer.profileIds.front().empty()) {
        trace(root, "profile failed:" + answer.error);
        root.testID = "Profile failed : " + answer.error;
        return std::nullopt;
    }
    return answer.profileIds.front();
}

void videoAdGo(GameRoot& root, std::string_view zone) {
    VideoAdPlayer(root.platform).playVideo(zone);
}

void adMobileGo(GameRoot& root) {
    for (const std::string_view entry : slotEntries) {
        // Fills in absent entries only; a text that was downloaded stays, even one that is no
        // number.
        if (root.orvikApps.text(entry) == nullptr) root.orvikApps.setNumber(entry, RewardedVideo);
    }
    const double kind = root.orvikApps.number(slotEntries[root.mobileAdType], RewardedVideo);
    // A text that is no number comes back as not-a-number, which equals neither kind, and 2.5
    // fails likewise; both end as `NoAdvert`. The test guards the cast, since casting not-a-number
    // or an out-of-range value to int is undefined.
    const bool known = kind == double{Interstitial} || kind == double{RewardedVideo};
    root.mobileAd = known ? static_cast<int>(kind) : NoAdvert;

    const platform::Settings::Adverts& ids = root.platform.settings.adverts;
    platform::Interstitials* interstitials = root.platform.services.interstitials;
    if (root.mobileAd == Interstitial && interstitials != nullptr)
        interstitials->load(ids.interstitialUnitId, true);
    if (root.mobileAd == RewardedVideo) videoAdGo(root, ids.videoZoneId);
}

}  // namespace

void startServices(GameRoot& root) {
    const platform::Services& services = root.platform.services;
    const platform::Settings& settings = root.platform.settings;
    if (services.analytics != nullptr) {
        services.analytics->start(settings.analytics.trackingId);
        services.analytics->trackPageView("/GameLoaded");
    }
    VideoAdPlayer(root.platform).configure(settings.adverts);
    if (services.social != nullptr && services.social->supportsFacebook()) {
        services.social->startFacebook(settings.social.appId, "");
    }
    if (services.segmentation != nullptr) services.segmentation->showUserAgreement();
    startPush(root);
    startInterstitials(root);
}

void pollServices(GameRoot& root) {
    if (platform::SocialNetwork* social = root.platform.services.social) social->poll();
}

void logInFacebook(GameRoot& root) {
    platform::SocialNetwork* social = root.platform.services.social;
    if (social != nullptr && !social->signedIn()) social->signIn({"public_profile"});
}

void getFacebookProfile(GameRoot& root, std::function<void(bool)> answered) {
    requestFacebookProfile(root, [&root, answered = std::move(answered)](std::optional<std::string> id) {
        // Taken and stored before `answered` runs, so the callback already finds the new id in the
        // root.
        if (id) linkFacebookProfile(root, *id);
        answered(id.has_value());
    });
}

void requestFacebookProfile(GameRoot& root, std::function<void(std::optional<std::string>)> answered) {
    platform::SocialNetwork* social = root.platform.services.social;
    if (social == nullptr) return;
    social->requestOwnProfile([&root, answered = std::move(answered)](const platform::ProfileAnswer& answer) {
        answered(profileIn(root, answer));
    });
}

void linkFacebookProfile(GameRoot& root, const std::string& id) {
    root.facebookProfileId = id;
    root.testID = id;
    // Is handed only the root, so the id has to be in place there before this call.
    storeProfileId(root);
    root.username = id;
}

void loadfacebookProfileId(GameRoot& root) {
    const std::string id = storedProfileId(root);
    if (id.empty()) return;
    root.facebookProfileId = id;
    root.testID = "loaded id : " + id;
}

void adMobileCheck(GameRoot& root) {
    if (!root.fromTheater) return;
    // Cleared at once, so that raising the flag brings one request, however often this is called
    // afterwards.
    root.fromTheater = false;

    RemoteConfig& config = root.orvikApps;
    // Counts down to our own video. With neither entry present, the first request gives 3 - 1 = 2
    // and the second 1, and both go to `adMobileGo`; the third gives 0, turns to our own video and
    // sets the count back to 3. If only a `ratio` of 5 was downloaded, the first round still has 3
    // requests and later ones have 5. A count that is no number fails the comparison, so it takes
    // the second branch too.
    const double shots = config.number("ratio_shots", defaultRatio) - 1;
    if (shots > 0) {
        config.setNumber("ratio_shots", shots);
        adMobileGo(root);
    } else {
        config.setNumber("ratio_shots", config.number("ratio", defaultRatio));
        if (root.ourAdsGo) root.ourAdsGo();
    }
}

}  // namespace velmora::shell
