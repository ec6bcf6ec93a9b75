/*
 * Runs the calls to outside services against recorders and compares the requests that reach them,
 * in order. ServicesTest hands the root six service pointers, five to one Recorder and one to an
 * InterstitialRecorder, and both write to the same list of calls. start() and requestAdverts()
 * empty that list once they have read it, so each answer covers only its own requests. Answers
 * travel the other way through the handlers that Recorder keeps, which a test calls itself when a
 * status or a profile is to arrive.
 */
#include "shell/services.h"

#include <fmt/format.h>

#include "desktop/desktop_services.h"
#include "shell_fixture.h"

namespace velmora::shell {
namespace {

using Calls = std::vector<std::string>;
using ::testing::Contains;
using Id = std::string_view;

/// Five of the services, writing down what they are asked.
struct Recorder : platform::Analytics,
                  platform::RewardedVideos,
                  platform::SocialNetwork,
                  platform::Segmentation,
                  platform::PushNotifications {
    void start(Id id) override { calls.push_back(fmt::format("tracker {}", id)); }
    void trackPageView(Id path) override { calls.push_back(fmt::format("view {}", path)); }
    void listen(std::function<void(const platform::VideoAdStatus&)> handler) override { onStatus = handler; }
    void configure(Id version, Id app, Id zone) override {
        calls.push_back(fmt::format("videos {} {} {}", version, app, zone));
    }
    bool videoAvailable(Id /*zone*/) const override { return ready; }
    void show(Id zone) override { calls.push_back(fmt::format("show {}", zone)); }
    bool supportsFacebook() const override { return true; }
    void startFacebook(Id app, Id option) override {
        calls.push_back(fmt::format("social {}{}", app, option));
    }
    // The list of calls is also the login state: a sign-in leaves public_profile there, and
    // emptying the list signs the player out.
    bool signedIn() const override { return std::ranges::count(calls, "public_profile") > 0; }
    void signIn(const Calls& permissions) override { std::ranges::copy(permissions, back_inserter(calls)); }
    void requestOwnProfile(std::function<void(const platform::ProfileAnswer&)> handler) override {
        onProfile = handler;
    }
    void poll() override {}
    void showUserAgreement() override { calls.emplace_back("agreement"); }
    bool available() const override { return ready; }
    void start(Id app, Id sender, bool option) override {
        calls.push_back(fmt::format("push {} {} {}", app, sender, option));
    }

    Calls calls;
    bool ready = true;
    std::function<void(const platform::VideoAdStatus&)> onStatus;
    std::function<void(const platform::ProfileAnswer&)> onProfile;
};

// Kept apart from Recorder because Analytics has a start with the same signature, and one override
// would serve both without telling them apart.
struct InterstitialRecorder : platform::Interstitials {
    explicit InterstitialRecorder(Calls& into) : calls(into) {}
    void start(Id unit) override { calls.push_back(fmt::format("interstitials {}", unit)); }
    void load(Id unit, bool show) override { calls.push_back(fmt::format("load {} {}", unit, show)); }

    Calls& calls;
};

class ServicesTest : public testing::ShellFixture {
protected:
    // The base fixture has built the root by now, so the tests rely on it seeing what is changed
    // in services and settings later.
    ServicesTest() {
        services = {&outside, &outside, &outside, &outside, &outside, &interstitials};
        settings.analytics = {"T"};
        settings.social.appId = "S";
        settings.push = {"P", "N"};
        settings.adverts = {"U", "V", "Z"};
    }

    Calls start() {
        startServices(*root);
        return std::exchange(outside.calls, {});
    }

    /// A letter for what each request showed: rewarded video, interstitial, our own video or nothing.
    std::string requestAdverts(int count) {
        std::string shown;
        root->ourAdsGo = [this] { outside.calls.emplace_back("ours"); };
        const std::map<Calls, char> letters{
            {{"show Z"}, 'V'}, {{"load U true"}, 'I'}, {{"ours"}, 'O'}, {{}, '-'}};
        for (int request = 0; request < count; ++request) {
            root->fromTheater = true;
            root->mobileAdType = 3;
            adMobileCheck(*root);
            adMobileCheck(*root);  // Not from the reward button any more, so it must not count.
            // Requests that match no letter, such as two adverts in one round, make at() throw and
            // fail the test.
            shown += letters.at(std::exchange(outside.calls, {}));
        }
        return shown;
    }

    Recorder outside;
    InterstitialRecorder interstitials{outside.calls};
};

TEST_F(ServicesTest, StartInOrderAndEachIsSkippedAlone) {
    EXPECT_EQ(start(), (Calls{"tracker T", "view /GameLoaded", "videos 1.0 V Z", "social S", "agreement",
                              "push P N true", "interstitials U"}));
    outside.onStatus({.code = "AdFinished"});
    EXPECT_THAT(machine.traces, Contains("Ad stop"));

    // Analytics and social are missing here, while push is present but not available; the videos
    // are configured even when none is ready.
    services.analytics = nullptr;
    services.social = nullptr;
    outside.ready = false;
    EXPECT_EQ(start(), (Calls{"videos 1.0 V Z", "agreement", "interstitials U"}));

    services = {};
    logInFacebook(*root);
    getFacebookProfile(*root, [](bool) { ADD_FAILURE(); });
    EXPECT_EQ(start(), Calls{});
    EXPECT_EQ(requestAdverts(3), "--O");
}

TEST_F(ServicesTest, AProfileIsLinkedAndStoredAndAFailureIsNot) {
    logInFacebook(*root);
    logInFacebook(*root);
    EXPECT_EQ(outside.calls, Calls{"public_profile"});

    std::vector<bool> outcomes;
    getFacebookProfile(*root, [&](bool linked) { outcomes.push_back(linked); });
    outside.onProfile({.error = "refused"});
    EXPECT_EQ(root->testID, "Profile failed : refused");
    EXPECT_EQ(storedProfileId(*root), "");

    // The same handler answers again, now with two profiles, of which the first is linked.
    outside.onProfile({.profileIds = {"1001", "1002"}});
    EXPECT_EQ(outcomes, (std::vector{false, true}));
    EXPECT_EQ(root->username, "1001");
    EXPECT_THAT(machine.traces, ::testing::Not(Contains(::testing::HasSubstr("1001"))));

    // The root and the store are new after this, so the id has to come from the folder.
    restart();
    loadfacebookProfileId(*root);
    EXPECT_EQ(root->facebookProfileId, "1001");
}

TEST_F(ServicesTest, OnADesktopSigningInYieldsTheConfiguredProfile) {
    EXPECT_EQ(desktop::DesktopServices(settings).services().social, nullptr);

    settings.social.profileId = "42";
    const desktop::DesktopServices desktop(settings);
    services = desktop.services();
    logInFacebook(*root);
    getFacebookProfile(*root, [](bool) {});
    pollServices(*root);
    EXPECT_EQ(root->facebookProfileId, "42");
}

TEST_F(ServicesTest, AdvertsFollowTheRemoteConfiguration) {
    // Our own advert first comes at request ratio_shots and then at every ratio-th after it: 4 and
    // 2 give requests 4 and 6, and with neither set they are 3 and 6. Junk for ratio_shots brings
    // it at request 1. The other requests follow adsTheater: a video when it is absent, an
    // interstitial for 2, nothing for 1 or 2.5.
    const std::pair<RemoteConfig, std::string> cases[] = {
        {{}, "VVOVVOV"},
        {{{{"ratio", "2"}, {"ratio_shots", "4"}}}, "VVVOVOV"},
        {{{{"ratio", "1"}, {"adsTheater", "2"}}}, "IIOOOOO"},
        {{{{"adsTheater", "1"}, {"ratio_shots", "3"}}}, "--O--O-"},
        {{{{"adsTheater", "2.5"}, {"ratio_shots", "junk"}}}, "O--O--O"},
    };
    for (const auto& [config, expected] : cases) {
        root->orvikApps = config;
        EXPECT_EQ(requestAdverts(7), expected);
    }
    root->orvikApps = {};
    // With no video ready its turns stay empty, and no interstitial steps in.
    outside.ready = false;
    EXPECT_EQ(requestAdverts(3), "--O");
}

}  // namespace
}  // namespace velmora::shell
