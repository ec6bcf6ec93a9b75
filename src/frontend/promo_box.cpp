#include "frontend/promo_box.h"

#include <array>

#include "frontend/daily_gift.h"
#include "frontend/pages.h"
#include "frontend/promo_video.h"
#include "platform/audio.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/protocol.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "stage/draw_list.h"
#include "stage/stage.h"
#include "texts/shortened.h"
#include "widgets/button.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using stage::Rect;
using namespace widgets;

/// The remote configuration's files, in the order in which they are fetched.
constexpr std::array<std::string_view, PromoBox::chainLength> txtStadeKeys{
    "promo",  "adsTypes",    "ratio", "ratio_shots", "skip",     "url",
    "rabate", "rabate_text", "news",  "video_url",   "moregames"};

/// A configuration file is a few words, and never worth a long wait.
constexpr std::size_t maxConfigBytes = std::size_t{16} << 10;
constexpr int configTimeoutSeconds = 10;

constexpr platform::PictureLimits thumbnailLimits{.maxBytes = std::size_t{1} << 20,
                                                  .maxPixels = std::int64_t{512} * 512,
                                                  .maxTotalPixels = std::int64_t{8} << 20};
constexpr platform::PictureLimits pageLimits{.maxBytes = std::size_t{2} << 20,
                                             .maxPixels = std::int64_t{1024} * 1024,
                                             .maxTotalPixels = std::int64_t{12} << 20};

constexpr Rect thumbnailBox{0, 0, 148, 92};
/// Where the thumbnail stands on each hub page: clear of its buttons, and on the rank map in the sky
/// between the cash and the moon, above the roofs.
constexpr Point thumbnailOnHome{16, 14};
constexpr Point thumbnailOnRankMap{298, 10};
constexpr Rect newsStrip{0, 458, 800, 22};

/// The banner's oval stands high enough for its lowest point to keep out of the boss's caption on the rank
/// map, which the first run shows under it. Its first line keeps to the oval's upper part; the second has
/// the room between it and the gilt rule under it, which holds three lines of the smallest letters.
constexpr Point rabateCentre{400, 214};
constexpr Rect rabateHeadline{295, rabateCentre.y - 64, 210, 50};
constexpr Rect rabateLine{294, rabateCentre.y - 8, 212, 52};
/// Past this many columns (a Latin letter takes one, a Han character two) the second line is cut, at a word
/// where it has one: a whole paragraph would need letters too small to read.
constexpr int rabateLineColumns = 72;

/// A folder that can stand as one segment of a path: never empty, "." or "..".
std::optional<std::string> segmentOf(std::string_view folder) {
    std::string segment = platform::percentEncode(folder);
    if (segment.empty() || segment == "." || segment == "..") return std::nullopt;
    return segment;
}

/// A number read from a configuration file; a discount past the whole price reads as none.
double rabateOf(const shell::RemoteConfig& config) {
    const double rabate = config.number("rabate", 0);
    return std::isnan(rabate) || rabate > 100 ? 0 : rabate;
}

std::string configAddress(const GameRoot& root, std::string_view folder, std::string_view key) {
    const std::string& base = root.platform.settings.server.promoUrl;
    if (base.empty()) return {};
    return base + platform::protocol::promoPath + std::string(folder) + "/" + std::string(key) + ".txt";
}

stage::Bitmap bitmapOf(platform::PictureFrame frame) {
    return {frame.width, frame.height, std::move(frame.pixels)};
}

}  // namespace

std::string promotedFileAddress(const GameRoot& root, std::string_view file) {
    const std::string* promo = root.orvikApps.text("promo");
    const std::string& base = root.platform.settings.server.promoUrl;
    if (promo == nullptr || base.empty()) return {};
    const std::optional<std::string> folder = segmentOf(*promo);
    if (!folder) return {};
    return base + platform::protocol::promoPath + *folder + "/" + std::string(file);
}

// The downloaded picture

FetchedPicture::FetchedPicture(GameRoot& root, const Rect& box, platform::PictureLimits limits)
    : root_(root), box_(box), limits_(limits) {}

FetchedPicture::~FetchedPicture() = default;

void FetchedPicture::fetch(const std::string& address) {
    clear();
    if (address.empty() || root_.platform.media.pictures == nullptr) return;
    // Promo pictures come from the cross-promotion server itself, and from nowhere that it points to.
    platform::HttpRequest request{.url = address, .maxBytes = limits_.maxBytes, .followRedirects = false};
    request.onDone = [this](std::optional<std::string> body) { arrived(std::move(body)); };
    transfer_ = root_.platform.http.send(std::move(request));
}

void FetchedPicture::clear() {
    transfer_.reset();
    if (decoded_.valid()) dropped_.push_back(std::move(decoded_));
    pictures_.clear();
    delays_.clear();
    shown_ = 0;
    shownFor_ = 0;
}

bool FetchedPicture::decoding() const {
    return decoded_.valid() && decoded_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void FetchedPicture::arrived(std::optional<std::string> body) {
    if (!body) return;
    // A large animation takes several frames' time to decode.
    decoded_ =
        std::async(std::launch::async, [decoder = root_.platform.media.pictures, bytes = std::move(*body),
                                        limits = limits_] { return decoder->decode(bytes, limits); });
}

void FetchedPicture::show(std::vector<platform::PictureFrame> frames) {
    for (platform::PictureFrame& frame : frames) {
        // Browsers show the quickest frames of an animation at a tenth of a second, and so does this.
        delays_.push_back(frame.delay <= 10 ? 100.0 : frame.delay);
        pictures_.push_back(bitmapOf(std::move(frame)));
    }
}

Rect FetchedPicture::placed() const {
    if (pictures_.empty()) return {};
    const stage::Bitmap& first = pictures_.front();
    const double scale = std::min({1.0, box_.width / first.width, box_.height / first.height});
    return Rect::around(box_.centre(), first.width * scale, first.height * scale);
}

std::string FetchedPicture::describe() const {
    if (pictures_.empty()) return "";
    return std::to_string(pictures_.front().width) + "x" + std::to_string(pictures_.front().height) + " " +
           std::to_string(pictures_.size());
}

void FetchedPicture::prog() {
    const auto done = [](const auto& decoding) {
        return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    std::erase_if(dropped_, done);
    if (decoded_.valid() && done(decoded_)) show(decoded_.get());
    if (pictures_.size() < 2) return;
    shownFor_ += 1000.0 / root_.display.frameRate;
    while (shownFor_ >= delays_[shown_]) {
        shownFor_ -= delays_[shown_];
        shown_ = (shown_ + 1) % pictures_.size();
    }
}

void FetchedPicture::draw(stage::DrawList& list) const {
    if (!pictures_.empty()) list.bitmap(pictures_[shown_], placed());
}

// The thumbnail

ThumbnailHolder::ThumbnailHolder(GameRoot& root)
    : Widget(root, 2),
      videoBox_(add<FetchedPicture>("videoBox", root, thumbnailBox.inset(6), thumbnailLimits)) {
    setIndex(addPlate(Plate::Card, thumbnailBox), 0);
    visible = false;
}

void ThumbnailHolder::frameScript(int frame) {
    stop();
    visible = frame == 2;
    if (frame == 2) {
        videoBox_.fetch(promotedFileAddress(root(), "thumb.gif"));
    } else {
        videoBox_.clear();
    }
}

// The more-games page

MoreGamesPage::MoreGamesPage(GameRoot& root)
    : Widget(root, 2),
      videoBox_(add<FetchedPicture>("videoBox", root, Rect{60, 48, 680, 400}, pageLimits)),
      bt_(addRoundButton("bt", {752, 44}, Tone::Red, Icon::No)) {
    setIndex(add<stage::Fill>("", stage::stageRect, color::ink.faded(0.88)), 0);
    setIndex(addPlate(Plate::Panel, Rect{48, 36, 704, 424}), 1);
    addShield();
    bringToFront(videoBox_);
    bringToFront(bt_);
    visible = false;
}

void MoreGamesPage::frameScript(int frame) {
    stop();
    visible = frame == 2;
    if (frame != 2) return videoBox_.clear();
    const std::string& base = root().platform.settings.server.promoUrl;
    videoBox_.fetch(base.empty() ? "" : base + platform::protocol::promoPath + "moregames/moregames.gif");
}

void MoreGamesPage::prog() {
    if (bt_.takePress()) gotoAndStop(1);
}

// The discount banner

DiscountBanner::DiscountBanner(GameRoot& root)
    : Widget(root),
      txx_1_(addText("txx_1", rabateHeadline,
                     style::title.sized(46).colored(color::gold).aligned(stage::Align::Centre))),
      txx_2_(addText("txx_2", rabateLine, style::label.aligned(stage::Align::Centre))),
      bt_(addRoundButton("bt", rabateCentre + Point{148, -84}, Tone::Red, Icon::No, 48)) {
    setIndex(add<stage::Fill>("", stage::stageRect, color::ink.faded(0.6)), 0);
    setIndex(addPicture("promo/discount_burst", rabateCentre), 1);
    addShield();
    setIndex(*children().back(), 0);
    visible = false;
}

void DiscountBanner::announce(const std::string& rabate, const std::string& rabateText) {
    txx_1_.setText(rabate + "% OFF");
    txx_2_.setText(texts::shortened(rabateText, rabateLineColumns));
    visible = true;
}

void DiscountBanner::prog() {
    if (bt_.takePress()) visible = false;
}

// The box

PromoBox::PromoBox(GameRoot& root)
    : Widget(root),
      news_(addGroup("news")),
      newsText_(news_.addText("txx", newsStrip.inset(12, 2),
                              style::note.colored(color::gold).aligned(stage::Align::Centre))),
      thumb_(add<ThumbnailHolder>("thumb", root)),
      rabate_(add<DiscountBanner>("rabate", root)),
      moreGames_(add<MoreGamesPage>("moreGames", root)),
      dailyGift_(add<DailyGift>("dailyGift", root)) {
    add<PromoVideo>("video", root);
    news_.setIndex(news_.add<stage::Fill>("", newsStrip, color::ink.faded(0.72)), 0);
    news_.visible = false;
    if (const std::string* startGo = root.orvikApps.text("startGo"); startGo != nullptr && *startGo == "2") {
        root.orvikApps.setNumber("startGo", 1);
        requestFile();
    }
    visible = false;
    stop();
}

PromoBox::~PromoBox() = default;

void PromoBox::requestFile() {
    const std::string_view key = txtStadeKeys[static_cast<std::size_t>(txtStade_ - 1)];
    const bool inPromotedFolder = key == "url" || key == "video_url";
    std::optional<std::string> folder = root().orvikApps.text("gameID") != nullptr
                                            ? segmentOf(*root().orvikApps.text("gameID"))
                                            : std::nullopt;
    if (inPromotedFolder) {
        const std::string* promo = root().orvikApps.text("promo");
        folder = promo != nullptr ? segmentOf(*promo) : std::nullopt;
    }
    const std::string address = folder ? configAddress(root(), *folder, key) : "";
    // A file that cannot be asked for ends the chain as one that does not arrive would.
    if (address.empty()) {
        txtStade_ = chainLength + 1;
        return;
    }
    platform::HttpRequest request{
        .url = address, .maxBytes = maxConfigBytes, .timeoutSeconds = configTimeoutSeconds};
    request.onDone = [this](std::optional<std::string> body) { txtLoaderCompleted(std::move(body)); };
    txtLoader_ = root().platform.http.send(std::move(request));
}

void PromoBox::txtLoaderCompleted(std::optional<std::string> body) {
    if (!body) {
        txtStade_ = chainLength + 1;
        return;
    }
    const std::string_view key = txtStadeKeys[static_cast<std::size_t>(txtStade_ - 1)];
    shell::RemoteConfig& config = root().orvikApps;
    if (key == "adsTypes") {
        const auto kindAt = [&body](std::size_t at) { return at < body->size() ? body->substr(at, 1) : ""; };
        config.entries.insert_or_assign("adsPreload", kindAt(0));
        config.entries.insert_or_assign("adsInterLvl", kindAt(2));
        config.entries.insert_or_assign("adsTheater", kindAt(4));
    }
    config.entries.insert_or_assign(std::string(key), std::move(*body));
    if (++txtStade_ <= chainLength) requestFile();
}

bool PromoBox::onHub() const {
    const GameRoot& game = root();
    // Only the home page's second position, where the other pages come back to it; the first, where the
    // title hands over, shows the menu alone.
    const bool home = game.menuu != nullptr && game.menuu->onStage() &&
                      game.menuu->frame() == static_cast<int>(MainPage::HomeAgain);
    return home || (game.submenuu != nullptr && game.submenuu->onStage() &&
                    game.submenuu->frame() == static_cast<int>(SubPage::RankMap));
}

bool PromoBox::showsNews() const {
    const GameRoot& game = root();
    if (game.menuu != nullptr && game.menuu->onStage()) return onHub();
    return onHub() && game.userVars.isOn(key::tuto(2));
}

void PromoBox::followDiscount(bool hub) {
    shell::RemoteConfig& config = root().orvikApps;
    const std::string* rabate = config.text("rabate");
    if (rabate == nullptr) return;
    root().rabate = rabateOf(config);
    if (!hub || !(root().rabate > 0)) return;
    if (config.number("rabateGo", 2) == 2) {
        shell::rabateGo(root());
        config.setNumber("rabateGo", 1);
        const std::string* text = config.text("rabate_text");
        rabate_.announce(*rabate, text != nullptr ? *text : "");
    } else if (root().costMulti != 1 - root().rabate / 100) {
        // Each main-menu entry rebuilds the prices whole; the badges still show the discount.
        shell::rabateGo(root());
    }
}

void PromoBox::prog() {
    visible = true;
    const bool hub = onHub();
    if (root().orvikApps.text("rabateGo") == nullptr) root().orvikApps.setNumber("rabateGo", 2);
    followDiscount(hub);

    const bool promoted = showsNews();
    const std::string* news = root().orvikApps.text("news");
    news_.visible = promoted && news != nullptr;
    if (news_.visible && newsText_.text() != *news) newsText_.setText(*news);

    thumb_.gotoAndStop(promoted && root().orvikApps.text("promo") != nullptr ? 2 : 1);
    const bool atHome = root().menuu != nullptr && root().menuu->onStage();
    thumb_.moveTo(atHome ? thumbnailOnHome : thumbnailOnRankMap);
}

void PromoBox::ourAdsGo() {
    auto* video = dynamic_cast<stage::Clip*>(child("video"));
    if (video != nullptr && video->frame() == 1) video->gotoAndStop(2);
}

void PromoBox::dailyGiftGo() {
    dailyGift_.check();
}

void PromoBox::moreGamesGo() {
    shell::RemoteConfig& config = root().orvikApps;
    if (config.text("moregames") == nullptr) config.setNumber("moregames", 1);
    if (config.number("moregames", 1) == 1) moreGames_.gotoAndStop(2);
}

void PromoBox::handleActivate() {
    root().platform.audio.setVolume(1);
    root().platform.device.keepAwake(true);
}

void PromoBox::handleDeactivate() {
    root().platform.audio.setVolume(0);
}

stage::Field PromoBox::field(std::string_view name) {
    if (name == "txtStade") return stage::Field::constant(static_cast<double>(txtStade_));
    return Widget::field(name);
}

PromoBox& addPromoBox(GameRoot& root) {
    auto& box = root.add<PromoBox>("orvikAppsBox", root);
    root.orvikAppsBox = &box;
    root.ourAdsGo = [&box] { box.ourAdsGo(); };
    root.dailyGiftGo = [&box] { box.dailyGiftGo(); };
    return box;
}

}  // namespace velmora::frontend
