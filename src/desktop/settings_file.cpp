/*
 * Turns a TOML file into Settings, checking values as they are read, so that the first wrong one
 * ends the load with an exception naming the file. loadSettings builds a SettingsReader, which
 * parses the whole file up front, and then asks it for one dotted key after another. A missing key
 * gives a fallback or an empty value, and keys that are not asked for go unnoticed.
 */
#include "desktop/settings_file.h"

#include <fmt/format.h>
#include <toml++/toml.h>
#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/url.h"

namespace velmora::desktop {
namespace {

namespace fs = std::filesystem;
using platform::Settings;

class SettingsReader {
public:
    // The path is stored first because fail() puts it in its message. The error_code overloads
    // keep the filesystem from throwing its own exceptions, so a path that cannot be examined
    // counts as absent.
    explicit SettingsReader(fs::path path) : path_(std::move(path)) {
        std::error_code error;
        if (!fs::exists(path_, error) || fs::is_directory(path_, error)) fail("there is no such file");
        try {
            table_ = toml::parse_file(path_.string());
        } catch (const toml::parse_error& problem) {
            fail(fmt::format("line {}: {}", problem.source().begin.line, problem.description()));
        }
    }

    std::string text(std::string_view key, const std::string& fallback = {}) const {
        // The fallback serves only a missing key: a value of another type fails, and an empty text
        // in the file stays empty.
        const auto node = table_.at_path(key);
        if (node && !node.is_string()) fail(fmt::format("{} must be a text in quotes", key));
        return node.value_or(fallback);
    }

    std::string address(std::string_view key) const {
        std::string url = text(key);
        // Empty passes, which is how an address is left out.
        if (!url.empty() && !platform::isWebAddress(url)) fail(fmt::format("{} must be a web address", key));
        return url;
    }

    // Drops all trailing slashes, so "api//" becomes "api" and a path can be appended with a slash
    // of its own.
    std::string baseAddress(std::string_view key) const {
        std::string url = address(key);
        while (url.ends_with('/')) url.pop_back();
        return url;
    }

    fs::path file(std::string_view key) const {
        const std::string name = text(key);
        if (name.empty()) return {};
        // An absolute name replaces the folder altogether, by the rules of the path operator.
        fs::path found = path_.parent_path() / name;
        std::error_code error;
        if (!fs::is_regular_file(found, error)) fail(fmt::format("{}: no file {}", key, found.string()));
        return found;
    }

    int count(std::string_view key, int fallback) const {
        const auto node = table_.at_path(key);
        if (!node) return fallback;
        // Anything but an integer is turned into 0, so that the one check below refuses 2.5, "3",
        // 0 and -1 alike. The fallback has returned by then and is not checked.
        const int value = node.is_integer() ? node.value_or(0) : 0;
        if (value < 1) fail(fmt::format("{} must be a whole number above 0", key));
        return value;
    }

    template <std::size_t Size>
    void addresses(std::string_view key, std::array<std::string, Size>& urls) const {
        const auto node = table_.at_path(key);
        if (node && (!node.is_array() || node.as_array()->size() > Size)) {
            fail(fmt::format("{} must be a list of at most {} web addresses", key, Size));
        }
        // Every slot is written: with two addresses for three slots, the path "[2]" finds nothing
        // and the last becomes empty. Going through address() also makes an error name the entry
        // at fault.
        for (std::size_t i = 0; i < Size; ++i) urls[i] = address(fmt::format("{}[{}]", key, i));
    }

    [[noreturn]] void fail(std::string_view cause) const {
        throw std::runtime_error(fmt::format("cannot use the settings {}: {}", path_.string(), cause));
    }

private:
    fs::path path_;
    toml::table table_;
};

bool isEditorCode(const std::string& code) {
    // The set drops repeats, so "abcdea" leaves five letters out of six characters and is refused.
    const std::set<char> letters(code.begin(), code.end());
    return code.size() == Settings::editorCodeLength && letters.size() == code.size() &&
           std::ranges::all_of(code, [](char c) { return c >= 'a' && c <= 'z'; });
}

Settings::Social readSocial(const SettingsReader& file) {
    Settings::Social social{.profileId = file.text("social.profile_id"),
                            .appId = file.text("social.app_id"),
                            .dialogUrl = file.baseAddress("social.dialog_url"),
                            .homeUrl = file.address("social.home_url")};
    // Has to follow the reading of appId, which stands in when no separate id for sharing is
    // given.
    social.shareAppId = file.text("social.share_app_id", social.appId);
    file.addresses("social.share_pictures", social.sharePictures);
    return social;
}

Settings::Developer readDeveloper(const SettingsReader& file) {
    Settings::Developer developer;
    // The defaults come from Settings itself, and a default code goes through the same check as
    // one from the file.
    developer.editorCode = file.text("developer.editor_code", developer.editorCode);
    if (!isEditorCode(developer.editorCode)) {
        file.fail("developer.editor_code must be six different lower-case letters");
    }
    developer.hiddenPresses = file.count("developer.hidden_presses", developer.hiddenPresses);
    return developer;
}

}  // namespace

Settings loadSettings(const fs::path& path) {
    const SettingsReader file(path);
    Settings settings;
    settings.server.httpsUrl = file.baseAddress("server.https_url");
    settings.server.httpUrl = file.baseAddress("server.http_url");
    settings.server.promoUrl = file.baseAddress("server.promo_url");
    settings.server.caFile = file.file("server.ca_file");
    // The profile id is all that guards a cloud save, so it never travels in the clear.
    if (!settings.server.httpsUrl.empty() && !settings.server.httpsUrl.starts_with("https://")) {
        file.fail("server.https_url must begin with https://");
    }
    settings.social = readSocial(file);
    settings.analytics.trackingId = file.text("analytics.tracking_id");
    settings.push.appId = file.text("push.app_id");
    settings.push.senderNumber = file.text("push.sender_number");
    settings.adverts.interstitialUnitId = file.text("adverts.interstitial_unit_id");
    settings.adverts.videoAppId = file.text("adverts.video_app_id");
    settings.adverts.videoZoneId = file.text("adverts.video_zone_id");
    settings.store.listingUrl = file.address("store.listing_url");
    settings.developer = readDeveloper(file);
    return settings;
}

}  // namespace velmora::desktop
