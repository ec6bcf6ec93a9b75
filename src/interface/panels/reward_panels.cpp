/*
 * Builds the achievements list and the two pages that pay cash after the player follows a link. A
 * press on an earned achievement leaves its number in `root.fromAchivDone` and opens the done
 * page, whose constructor takes the number out again. Both paying pages run on
 * `RewardPanel::update`: accepting starts a countdown, and when it ends the cash is added, then
 * `paid()` records it in `userVars`, then `leave()` moves on. Declining goes straight to
 * `leave()`.
 */
#include "interface/panels/reward_panels.h"

#include "club/overlay/announcements.h"
#include "club/panel_slot.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"
#include "widgets/drag_list.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::Sfx;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Icon;
using widgets::Plate;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

// Stored in `userVars` per achievement, and used as it stands for the tile's frame and as the
// index into `marks`, so the values must stay 1 to 3 in this order.
enum Progress { Open = 1, Earned, Collected };

constexpr double shareReward = 500;
constexpr double ratingReward = 2000;
constexpr int rewardWait = 90;

constexpr int columns = 2;
constexpr Point tilePitch{340, 76};

std::string achievementName(const GameRoot& root, int achievement) {
    return texts::upperCase(root.txx.achievement(root.langue, achievement));
}

}  // namespace

// Names go out as written and only values are percent-encoded. `achievement` counts from 1, while
// `sharePictures` is indexed from 0.
std::string shareAddress(const GameRoot& root, int achievement) {
    const platform::Settings& settings = root.platform.settings;
    if (settings.social.dialogUrl.empty()) return {};
    const std::string& maker = settings.server.httpUrl;
    const auto upper = [&root](Text text) { return shell::tx(root, text, shell::Case::Upper); };
    const std::array<std::pair<std::string_view, std::string>, 8> query{{
        {"app_id", settings.social.shareAppId},
        {"link", maker.empty() ? "" : maker + "/prod/redirection/velmora.php"},
        {"picture", settings.social.sharePictures.at(achievement - 1)},
        {"name", upper(Text::IGot) + " : " + achievementName(root, achievement)},
        {"caption", "VELMORA"},
        {"description", upper(Text::TryToCompleteIt)},
        {"redirect_uri", settings.social.homeUrl},
        {"display", "popup"},
    }};
    std::string address = settings.social.dialogUrl + "/dialog/feed";
    char separator = '?';
    for (const auto& [name, value] : query) {
        address.append(1, std::exchange(separator, '&'))
            .append(name)
            .append("=")
            .append(platform::percentEncode(value));
    }
    return address;
}

AchievementsPanel::AchievementsPanel(GameRoot& root)
    : Page(root, "panell_17", slide::fromAbove), window_{62, 78, 676, 362} {
    constexpr Rect box{30, 34, 740, 434};
    addFrame(box, upper(Text::Achievements));
    auto& list =
        add<widgets::DragList>("boxx", root, window_, tilePitch.y * shell::achievementCount / columns, 0.2);
    for (int achievement : oneTo(shell::achievementCount)) addTile(list, achievement);
    list.rewind();
    add<widgets::ScrollBar>("scrollBoxx", root, Point{750, 120});
    addAmount("cashBoxx_1", {618, 24, 160, 36}, "icons/cash").setNumber(userVars()[key::cash], "$ ");
    addBackButton(box);
}

void AchievementsPanel::addTile(stage::Clip& list, int achievement) {
    const int progress = userVars().index(key::ac(achievement), Open, Collected);
    const auto [row, column] = std::div(achievement - 1, columns);
    auto& tile = list.add<Widget>("mc_" + std::to_string(achievement), root(), Collected);
    tile.gotoAndStop(progress);
    // `x` includes the window's left edge but `y` starts at 0, the top of the list's content.
    // Achievement 4 is in row 1, column 1, so it sits at 62 + 340 = 402 and 76.
    tile.moveTo({window_.x + tilePitch.x * column, tilePitch.y * row});
    tile.addPlate(progress == Earned ? Plate::ActiveCard : Plate::Card,
                  {0, 0, tilePitch.x - 6, tilePitch.y - 5});

    auto& picture = tile.add<widgets::IconClip>("boxx_1", root().art, Point{40, 35}, 60);
    picture.show(achievement, club::achievementPicture(achievement));
    if (progress == Open) picture.tint = stage::Color::rgb(0x8878a8);
    tile.addBoxedText("boxx_2", {78, 6, 190, 58},
                      style::label.sized(15)
                          .aligned(stage::Align::Start)
                          .colored(progress == Open ? widgets::color::lilac : widgets::color::paper),
                      achievementName(root(), achievement));

    Widget& spot = tile.addGroup("btMc", {298, 35});
    // Only an earned tile enters `spots_`, so `update` cannot open the done page for one that is
    // still open or already collected.
    if (progress == Earned) {
        spot.addPicture("ui/round_green");
        spots_.emplace_back(achievement, &spot);
    }
    constexpr Numbered<std::string_view, Collected> marks{{"icons/lock", "icons/gift", "icons/check"}};
    spot.addPicture(marks[progress], Point{0, -1}, progress == Open ? 0.6 : 0.8);
}

void AchievementsPanel::update() {
    if (backButton()->takePress()) return club::closePanel(root());

    const Point pointer = root().display.input().pointer();
    const bool wasDown = !std::isnan(lastPointerY_);
    if (wasDown && std::abs(pointer.y - lastPointerY_) > 5) mayPick_ = false;
    // Stored after the comparison, so the 5 pixels above are measured between two successive
    // updates, not from where the press began.
    lastPointerY_ = root().pressed ? pointer.y : notANumber;
    // A release arms picking again. A page opened with the pointer already down therefore ignores
    // that press, because `mayPick_` starts false.
    if (!root().pressed) mayPick_ = true;
    // Tiles scrolled out of the window keep their spots, so the pointer has to be tested against
    // the window first.
    if (!root().pressed || !mayPick_ || !window_.contains(fromStage(pointer))) return;

    for (const auto& [achievement, spot] : spots_) {
        const Point away = spot->fromStage(pointer);
        if (std::hypot(away.x, away.y) > 40) continue;
        root().fromAchivDone = achievement;
        open(Panel::AchievementDone);
    }
}

RewardPanel::RewardPanel(GameRoot& root, std::string symbol, Point slideFrom, double reward)
    : Page(root, std::move(symbol), slideFrom), reward_(reward) {}

// `update` uses both buttons without a null check, so each derived constructor has to call this.
// With `corner` at 370, 346 the red button's centre is 402, 375, level with the middle of the 58
// high green one.
void RewardPanel::addChoice(Point corner, std::string label, std::string url) {
    decline_ = &addRoundButton("mc_1", corner + Point{32, 29}, Tone::Red, Icon::No, 62);
    accept_ =
        &addButton("mc_2", {corner.x + 80, corner.y, 240, 58}, Tone::Green, Icon::Yes, std::move(label));
    accept_->dalink = true;
    accept_->url = std::move(url);
}

void RewardPanel::update() {
    const bool back = backButton() != nullptr && backButton()->takePress();
    // Tests whether a countdown exists, not whether it is above 0. From 90 it returns on 90
    // updates, and the 91st finds 0 and pays.
    if (timer_) {
        visible = false;
        if ((*timer_)-- > 0) return;
        // Must be cleared, as a later update would find -1 and pay a second time.
        timer_.reset();
        userVars()[key::cash] += reward_;
        paid();
        leave();
    } else if (decline_->takePress() || back) {
        leave();
    } else if (accept_->takePress()) {
        timer_ = rewardWait;
        accepted();
    }
}

// The exchange empties `fromAchivDone`, so a picked number serves once; 0, when nothing was
// picked, is clamped to 1.
AchievementDonePanel::AchievementDonePanel(GameRoot& root)
    : RewardPanel(root, "panell_18", slide::fromRight, shareReward),
      achievement_(std::clamp(std::exchange(root.fromAchivDone, 0), 1, shell::achievementCount)) {
    constexpr Rect box{60, 50, 680, 390};
    constexpr Point medal{210, 250};
    addFrame(box, upper(Text::Achievements));
    addPicture("ui/rays", medal, 0.8);
    add<widgets::IconClip>("boxx", root.art, medal, 200)
        .show(achievement_, club::achievementPicture(achievement_));
    addText("txx_1", {360, 100, 340, 32}, style::heading, tx(Text::AchievementDone));
    addText("txx_2", {360, 134, 340, 72}, style::title, achievementName(root, achievement_));
    addText("txx_3", {360, 212, 340, 66}, style::body, tx(Text::ShareReward));
    addAmount("cashBoxx_2", {455, 286, 150, 38}, "icons/gift").setNumber(shareReward, "$ ");
    addAmount("cashBoxx_1", {618, 30, 160, 36}, "icons/cash").setNumber(userVars()[key::cash], "$ ");
    addChoice({370, 346}, tx(Text::Share), shareAddress(root, achievement_));
    addBackButton(box);
}

void AchievementDonePanel::setUp() {
    shell::sfxGo(root(), Sfx::Fanfare);
}

void AchievementDonePanel::accepted() {
    shell::sfxGo(root(), Sfx::Departure);
}

void AchievementDonePanel::paid() {
    shell::sfxGo(root(), Sfx::Settlement);
    userVars()[key::ac(achievement_)] = Collected;
}

// Reached after payment and after declining; a declined reward is still `Earned` and can be picked
// again.
void AchievementDonePanel::leave() {
    open(Panel::Achievements);
}

RatingOffer::RatingOffer(GameRoot& root) : RewardPanel(root, "panell_30", slide::fromAbove, ratingReward) {
    addFrame({130, 56, 540, 380}, upper(Text::RateGame));
    addPicture("ui/rays", Point{400, 164}, 0.5);
    // An arch of five: the middle star stands at 400, 150 with scale 2, and star -2 at 232, 174
    // with scale 1.56, turned by -24.
    for (int star = -2; star <= 2; ++star) {
        addPicture("icons/star", Point{400.0 + 84 * star, 150.0 + 6 * star * star}, 2 - 0.22 * std::abs(star))
            .rotation = 12 * star;
    }
    addText("txx_1", {180, 222, 440, 52}, style::body.sized(21), tx(Text::RateAndReceive));
    addAmount("cashBoxx_1", {315, 282, 170, 40}, "icons/cash").setNumber(ratingReward, "$ ");
    addChoice({240, 344}, tx(Text::RateGame), root.platform.settings.store.listingUrl);
}

void RatingOffer::setUp() {
    root().pausedd = true;
}

// Runs only once the countdown is over, so declining leaves the flag as it was.
void RatingOffer::paid() {
    userVars().setFlag(key::rateGame, true);
}

void RatingOffer::leave() {
    club::closePanel(root());
}

}  // namespace velmora::interface
