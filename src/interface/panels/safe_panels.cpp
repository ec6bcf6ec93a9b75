/*
 * Runs two pages about the club's safe: one moves its contents into the player's cash, the other
 * sells the next level. Both read the shared user record and refresh their numbers from it in
 * `update`. The first page sets the pause flag as it opens the second, and both the refusal and
 * the completed purchase clear it before the first is opened again. A level under construction
 * counts as reached when deciding whether an upgrade is still for sale, while pictures and
 * capacities go by the level that stands.
 */
#include "interface/panels/safe_panels.h"

#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/rules/economy.h"
#include "interface/panels/staff_parts.h"
#include "interface/purchase.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "widgets/button.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Item;
using shell::Panel;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Icon;
using widgets::Tone;
namespace color = widgets::color;
namespace slide = widgets::slide;
namespace style = widgets::style;

/// The preview shows the safe as it is up to this frame, and the new one after.
constexpr int previewTurn = 20;
// Twice the turn, so both safes are shown equally long: up to frame 20 the one that stands, from
// 21 to 40 the next.
constexpr int previewFrames = 40;

// The pictures stand in order of level, so a clip's frame number is also the level of the safe it
// shows. The list holds addresses of pictures reached through `root.art` and owns none of them.
std::vector<const stage::Picture*> safePictures(GameRoot& root) {
    std::vector<const stage::Picture*> pictures;
    for (int level : oneTo(shell::topItemLevel)) {
        pictures.push_back(&root.art.picture("panels/safe_" + std::to_string(level)));
    }
    return pictures;
}

/// The lavish safe is the largest, and is drawn smaller to fit beside the column.
double safeScale(int level) {
    // Counted from 1 like the levels: level 1 is drawn at 1.15 and level 3 at 0.86.
    constexpr Numbered<double, shell::topItemLevel> scales{{1.15, 1, 0.86}};
    return scales[level];
}

std::string capacityLine(const GameRoot& root, int level) {
    // The clamp matters to the upgrade page, which asks for the level after the present one: at
    // the top level it gets the top capacity again. A level of 0 reads as 1.
    return shell::tx(root, Text::Capacity, shell::Case::Upper) + " :   " +
           shell::money(root.safeMax[std::clamp(level, 1, shell::topItemLevel)]);
}

}  // namespace

/// Turns between the safe as it is and as it will be, with a pop at each turn.
class SafePreview : public widgets::Widget {
public:
    SafePreview(GameRoot& root, Point centre) : Widget(root, previewFrames) {
        moveTo(centre);
        addPicture("ui/rays", Point{0, -90}, 0.9);
        addPicture("ui/spotlight", Point{0, 0}, 1.1);
        picture_ = &add<stage::PictureClip>("boxx", safePictures(root));
        // The widget's own frame is the clock, while the clip inside stays on whichever picture
        // `show` last chose. `show` therefore has to be called on each update for the turn to be
        // seen.
        play();
    }

    /// The safe as it is up to the turn, the next one after, each popping in.
    void show(int level, int next) {
        picture_->gotoAndStop(frame() <= previewTurn ? level : next);
        // Both halves count from 1: frame 21 gives 1, just as frame 1 does, so both safes pop
        // alike.
        const int sinceTurn = frame() > previewTurn ? frame() - previewTurn : frame();
        // The scale runs 0.925, 1.01, 0.975, 1 over the first four frames and then rests at 1. The
        // extra 0.06 on the second frame makes the brief overshoot.
        const double pop = sinceTurn < 5 ? 0.9 + 0.025 * sinceTurn + 0.06 * (sinceTurn == 2) : 1;
        // The size is looked up from the frame the clip now stands on, so this must follow
        // `gotoAndStop`; otherwise the new safe would appear for a frame at the old one's scale.
        picture_->setScale(pop * safeScale(picture_->frame()));
    }

private:
    stage::PictureClip* picture_ = nullptr;
};

// A timer above zero means that an upgrade is being built. A safe at level 2 with time left counts
// as 3, although the record still says 2.
int safeLevelPlanned(const GameRoot& root) {
    const bool building = root.userVars[key::upTimer(Item::Safe)] > 0;
    return root.userVars.level(Item::Safe) + (building ? 1 : 0);
}

// The safe's picture, the capacity line and the upgrade button's label are settled here, and
// `update` leaves them alone. A change of level shows in them only when the page is built anew.
SafePanel::SafePanel(GameRoot& root) : Page(root, "panell_12", slide::fromAbove) {
    constexpr Rect box{60, 40, 680, 420};
    addFrame(box, upper(Text::Safe));
    addBackButton(box);

    constexpr Point safeAt{220, 402};
    addPicture("ui/rays", safeAt + Point{0, -170}, 0.9);
    addPicture("ui/spotlight", safeAt, 1.2);
    auto& safe = add<stage::PictureClip>("boxx", safePictures(root));
    safe.moveTo(safeAt);
    safe.gotoAndStop(userVars().level(Item::Safe));
    safe.setScale(safeScale(safe.frame()));

    constexpr Rect column{390, 96, 316, 340};
    cash_ = &addCashInHand(*this);

    Widget& takings = addGroup("safeBoxx");
    takings.addPlate(widgets::Plate::Well, {column.x, column.y, column.width, 112});
    inSafe_ = &addAmount("cashBoxx_2", {column.x + 14, column.y + 14, 200, 44}, "icons/safe",
                         style::money.sized(24));
    // Covers the same rectangle as the amount; `collect` flares it when there is nothing to take.
    emptyBlink_ = &inSafe_->parent()->add<Blink>("fx", root, Rect{column.x + 14, column.y + 14, 200, 44});
    filling_ =
        &takings.add<widgets::Gauge>("bar", root, Rect{column.x + 20, column.y + 70, 188, 18}, color::green);
    addText("txx_1", {column.x + 14, column.y + 88, 200, 22}, style::note.sized(15),
            capacityLine(root, userVars().level(Item::Safe)));
    collect_ = &addRoundButton("mc_1", {column.right() - 52, column.y + 56}, Tone::Green, Icon::Collect, 84);

    addPlate(widgets::Plate::Paper, {column.x, column.y + 126, column.width, 128});
    addText("txx_2", {column.x + 16, column.y + 136, column.width - 32, 108}, style::inked.sized(18),
            tx(Text::Notice) + " : " + tx(Text::SafeNotice));

    const bool maxed = safeLevelPlanned(root) >= shell::topItemLevel;
    upgrade_ = &addButton("mc_2", {column.x + 20, column.y + 270, column.width - 40, 60}, Tone::Pink,
                          Icon::Upgrade, tx(maxed ? Text::Maxed : Text::Upgrade));
    if (maxed) upgrade_->setEnabled(false);

    arrow_ = &addTutorialArrow(*this);
}

void SafePanel::setUp() {
    leaveConstructionMode(root());
}

void SafePanel::update() {
    const double safeCash = userVars()[key::safeCash];
    arrow_->visible = !userVars().isOn(key::tuto(10));
    if (arrow_->visible)
        pointAt(*arrow_, collect_->position() + Point{46, 0}, root().display.frameCount(), {1, 0});
    // The numbers are set before the presses are served, so a collection made below reaches these
    // fields on the next update.
    cash_->setNumber(userVars()[key::cash], "$ ");
    inSafe_->setNumber(safeCash, "$ ");
    filling_->setShare(safeCash / club::safeCapacity(root()));

    // Closing returns at once, so no collection or upgrade is started in the same update.
    if (backButton()->takePress()) return club::closePanel(root());
    if (collect_->takePress()) collect();
    if (upgrade_->takePress() && upgrade_->enabled()) {
        root().pausedd = true;
        open(Panel::SafeUpgrade);
    }
}

void SafePanel::collect() {
    // A reference into the record, so setting it to zero below empties the safe itself. The sum
    // has to be added to the cash first.
    double& safeCash = userVars()[key::safeCash];
    // Written as a negation so that a value that is not a number is turned away too, along with
    // zero and negative amounts.
    if (!(safeCash > 0)) {
        emptyBlink_->flare();
        return;
    }
    shell::sfxGo(root(), shell::Sfx::CashCollected);
    userVars()[key::cash] += safeCash;
    safeCash = 0;
    // Jolts the whole page 100 to the left on a successful collection.
    x -= 100;
    club::flash(root());
}

SafeUpgradePanel::SafeUpgradePanel(GameRoot& root) : Page(root, "panell_13", slide::fromAbove) {
    constexpr Rect box{60, 40, 680, 420};
    addFrame(box, upper(Text::Upgrade));
    addBackButton(box);
    const int level = userVars().level(Item::Safe);

    // The safe on show, under its name, above the level that stands and the one for sale.
    addPlate(widgets::Plate::Ribbon, Rect::around({220, 100}, 220, 46));
    addText("txx_1", Rect::around({220, 98}, 180, 36), style::title.sized(24), upper(Text::Safe));
    preview_ = &add<SafePreview>("boxx", root, Point{220, 372});
    // At the top level this is the level itself, and both badges show the same number.
    const int next = std::min(level + 1, shell::topItemLevel);
    Widget& levels = addGroup("levels", {220, 416});
    levels.addPlate(widgets::Plate::Well, Rect::around({}, 200, 50));
    levels.add<LevelBadge>("", root, Point{-62, 0}, 0.95).show(level);
    levels.addPicture("icons/forward", Point{}, 0.75);
    levels.add<LevelBadge>("", root, Point{62, 0}, 0.95).show(next);

    constexpr Rect column{390, 96, 316, 340};
    addCashInHand(*this).setNumber(userVars()[key::cash], "$ ");
    addPlate(widgets::Plate::Well, {column.x, column.y, column.width, 52});
    addPicture("icons/upgraded", Rect::around({column.x + 30, column.y + 26}, 40, 40));
    addText("txx_2", {column.x + 56, column.y + 6, column.width - 66, 40}, style::label.sized(18),
            capacityLine(root, level + 1));

    addPlate(widgets::Plate::Paper, {column.x, column.y + 66, column.width, 110});
    addText("txx_3", {column.x + 16, column.y + 76, column.width - 32, 90}, style::inked.sized(21),
            tx(Text::UpgradeSafeQuestion));
    constexpr Rect price{column.x + 40, column.y + 196, column.width - 80, 44};
    price_ = &addAmount("cashBoxx_2", price, "icons/cash", style::money.sized(24));
    // On the right end of the price, which its number, centred, leaves free.
    add<widgets::DiscountBadge>("rabate", root, Point{price.right() - 20, price.centre().y},
                                [this](const shell::Prices& prices) { return priceIn(prices); });

    // (316 - 16) / 2 = 150: No runs from 390 to 540 and Yes from 556 to 706, with a gap of 16
    // between them.
    constexpr double buttonWidth = (column.width - 16) / 2;
    cancel_ =
        &addButton("mc_1", {column.x, column.y + 268, buttonWidth, 60}, Tone::Red, Icon::No, tx(Text::No));
    confirm_ = &addButton("mc_2", {column.right() - buttonWidth, column.y + 268, buttonWidth, 60},
                          Tone::Green, Icon::Yes, tx(Text::Yes));
}

// Looks one entry past the level that stands: a safe at level 1 is priced by entry 2. The price
// list is a parameter so that the discount badge can put the same question to whichever list it is
// given.
double SafeUpgradePanel::priceIn(const shell::Prices& prices) const {
    return prices.safeLevel[userVars().level(Item::Safe) + 1];
}

void SafeUpgradePanel::setUp() {
    leaveConstructionMode(root());
}

void SafeUpgradePanel::update() {
    const int level = userVars().level(Item::Safe);
    const bool maxed = safeLevelPlanned(root()) >= shell::topItemLevel;
    price_->setNumber(price(), "$ ");
    preview_->show(level, std::min(level + 1, shell::topItemLevel));
    confirm_->setEnabled(!maxed);

    // Asked before the confirm button, so a refusal wins if both are pressed within one update.
    if (backButton()->takePress() || cancel_->takePress()) {
        root().pausedd = false;
        return open(Panel::Safe);
    }
    if (!confirm_->takePress() || maxed) return;
    // When `pay` refuses, the level stays as it was and the pause flag stays set.
    if (!pay(root(), price(), Panel::SafeUpgrade)) return;
    // The `maxed` test above keeps this within the top level, since the planned level is never
    // below the one that stands.
    userVars()[key::level(Item::Safe)] = level + 1;
    root().pausedd = false;
    open(Panel::Safe);
}

}  // namespace velmora::interface
