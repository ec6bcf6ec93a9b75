/*
 * Writes small TOML texts into a temporary folder and reads them back with loadSettings. Good
 * input is checked value by value, defaults included; bad input must throw an error whose message
 * names the offending key, line or file.
 */
#include "desktop/settings_file.h"

#include <gmock/gmock.h>

#include "support/files.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class SettingsFileTest : public ::testing::Test {
protected:
    // Each call overwrites the same file, so one test can try many texts.
    platform::Settings load(std::string_view text) const {
        testing::writeFile(folder.path() / "settings.toml", text);
        return loadSettings(folder.path() / "settings.toml");
    }

    testing::TempDir folder;
};

TEST_F(SettingsFileTest, ReadsWhatIsGivenAndLeavesTheRestAtItsDefault) {
    // The certificate has to exist, since a ca_file that is absent is refused. Its relative name
    // is resolved against the folder of the settings file.
    testing::writeFile(folder.path() / "server.pem", "");
    const platform::Settings settings = load(R"(
        server = { https_url = "https://localhost:8443/", ca_file = "server.pem" }
        social = { profile_id = "42", app_id = "77", share_pictures = ["http://a/1.png", "http://a/2.png"] }
        developer = { hidden_presses = 3 })");

    // The trailing slash is dropped, so paths can be appended to the address.
    EXPECT_EQ(settings.server.httpsUrl, "https://localhost:8443");
    EXPECT_EQ(settings.server.httpUrl, "");
    EXPECT_EQ(settings.server.caFile, folder.path() / "server.pem");
    EXPECT_EQ(settings.social.profileId, "42");
    EXPECT_EQ(settings.social.shareAppId, "77");
    EXPECT_EQ(settings.social.sharePictures[1], "http://a/2.png");
    EXPECT_EQ(settings.social.sharePictures[2], "");
    EXPECT_EQ(settings.developer.hiddenPresses, 3);
    EXPECT_EQ(load("").developer.hiddenPresses, 10);
}

TEST_F(SettingsFileTest, NamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n[server", "line 2"},
        {"social.profile_id = 42", "social.profile_id"},
        {"server.https_url = 'http://localhost'", "server.https_url"},
        {"server.ca_file = 'absent.pem'", "absent.pem"},
        {"store.listing_url = 'file:///bin/sh'", "store.listing_url"},
        {"social.share_pictures = 'http://a'", "social.share_pictures"},
        {"developer.editor_code = 'aabcde'", "developer.editor_code"},
        {"developer.hidden_presses = 0", "developer.hidden_presses"},
    };
    for (const auto& wrong : cases) {
        EXPECT_THAT([&] { load(wrong.first); }, ThrowsMessage<std::runtime_error>(HasSubstr(wrong.second)));
    }
    // A missing file is an error, whereas an empty one gives the defaults.
    EXPECT_THROW(loadSettings(folder.path() / "absent.toml"), std::runtime_error);
}

}  // namespace
}  // namespace velmora::desktop
