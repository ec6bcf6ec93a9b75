#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace velmora::platform {

/// What the settings file says. An empty address means "nowhere": no request is made and no page is opened.
/// Base addresses (scheme and host) carry no slash at their end.
struct Settings {
    static constexpr std::size_t sharePictureCount = 20;
    static constexpr std::size_t editorCodeLength = 6;

    struct Server {
        std::string httpsUrl;          ///< Base of the cloud save and load.
        std::string httpUrl;           ///< Base of the server time and the redirect pages.
        std::string promoUrl;          ///< Base of the remote configuration and the promo material.
        std::filesystem::path caFile;  ///< Trusted besides the system's authorities.
    } server;

    struct Social {
        std::string profileId;  ///< What signing in yields on a desktop.
        std::string appId;
        std::string shareAppId;                                    ///< The one that a share address carries.
        std::string dialogUrl;                                     ///< Base of the share dialog.
        std::string homeUrl;                                       ///< Where the share dialog returns to.
        std::array<std::string, sharePictureCount> sharePictures;  ///< Achievement 1 comes first.
    } social;

    struct Analytics {
        std::string trackingId;
    } analytics;

    struct Push {
        std::string appId;
        std::string senderNumber;
    } push;

    struct Adverts {
        std::string interstitialUnitId;
        std::string videoAppId;
        std::string videoZoneId;
    } adverts;

    struct Shop {
        std::string listingUrl;  ///< Where the game is rated.
    } store;

    struct Developer {
        std::string editorCode = "velmor";  ///< Six different lower-case letters; opens the variable editor.
        int hiddenPresses = 10;             ///< On the game menu's hidden area; opens the time skip.
    } developer;
};

}  // namespace velmora::platform
