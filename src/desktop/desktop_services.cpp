/*
 * Offers a social network that answers from the settings instead of a server. Signing in just sets
 * a flag, and a profile request is kept until `poll` answers it, so a caller never gets its answer
 * inside the request.
 */
#include "desktop/desktop_services.h"

#include <utility>

namespace velmora::desktop {
namespace {

using platform::ProfileAnswer;

class ConfiguredProfile final : public platform::SocialNetwork {
public:
    explicit ConfiguredProfile(std::string profileId) : profileId_(std::move(profileId)) {}

    bool supportsFacebook() const override { return true; }
    void startFacebook(std::string_view /*appId*/, std::string_view /*option*/) override {}
    bool signedIn() const override { return signedIn_; }
    void signIn(const std::vector<std::string>& /*permissions*/) override { signedIn_ = true; }

    void requestOwnProfile(std::function<void(const ProfileAnswer&)> onAnswer) override {
        // A second request before the next `poll` replaces the first, which then gets no answer.
        waiting_ = std::move(onAnswer);
    }

    void poll() override {
        // Emptied before the call, so the handler may ask again at once.
        if (const auto answer = std::exchange(waiting_, nullptr)) {
            answer(signedIn_ ? ProfileAnswer{.profileIds = {profileId_}}
                             : ProfileAnswer{.error = "not signed in"});
        }
    }

private:
    std::string profileId_;
    bool signedIn_ = false;
    std::function<void(const ProfileAnswer&)> waiting_;
};

}  // namespace

DesktopServices::DesktopServices(const platform::Settings& settings) {
    // Without a profile id, `services_.social` is left as it was constructed.
    if (settings.social.profileId.empty()) return;
    social_ = std::make_unique<ConfiguredProfile>(settings.social.profileId);
    services_.social = social_.get();
}

}  // namespace velmora::desktop
