/*
 * Sells the next level of the club's objects and of its exterior, and shows the countdown of
 * whatever is being upgraded. Both selling panels preview the next level, take the price through
 * pay(), start a countdown in the user record and hand over to the timer panel. That panel finds
 * its countdown through fromUpgradeTimerWhat and its kind through fromUpgradeTimerTypee, so both
 * must be set before it opens. A countdown above zero marks a running construction and blocks a
 * second purchase. Levels are only read here: the panels show the next one but never write it to
 * the record.
 */
#include "interface/panels/upgrade_panels.h"

#include "club/overlay/announcements.h"
#include "club/overlay/interface_layer.h"
#include "club/panel_slot.h"
#include "club/scene/pictures.h"
#include "club/scene/scene.h"
#include "interface/panels/construction_panels.h"
#include "interface/panels/staff_parts.h"
#include "interface/purchase.h"
#include "shell/sound.h"
#include "widgets/exterior.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Item;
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

constexpr int previewFrames = 30;
// Reached at the end of the preview, as the shaking grows evenly: 0.2 in its first frame, 3
// halfway, 6 in the last.
constexpr double mostShake = 6;
// Where on the stage the object comes to rest, clear of the card that begins at x 396.
constexpr Point objectSpot{200, 240};
/// The card of the object upgrade panel, right of the object that it sells.
constexpr Rect cardBox{396, 36, 388, 432};
constexpr int bonusCount = 3;
/// Bonus lines wait this far to the right until they glide in.
constexpr double bonusesAway = 2000;
constexpr int exteriorFrames = 20;
// Multiplied by the level that stands, so leaving level 2 takes 90 minutes.
constexpr double exteriorMinutesPerLevel = 45;
// The value of fromUpgradeTimerTypee for constructions. The timer panel takes any other value for
// an employee's training.
constexpr int objectTimer = 1;
constexpr double ticksPerGold = shell::minutes(7.5);
constexpr double mostGold = 5;

void flash(GameRoot& root) {
    club::interr(root).fx.gotoAndPlay(club::Flash::brightFrame);
}

/// What each level of an object brings; none where the object has fewer.
std::array<Text, bonusCount> bonusesOf(Item item) {
    // The default value stands for an empty line: the constructor gives it no text and update
    // keeps it hidden.
    constexpr Text none{};
    // Tables are recognised by a test of their own and must be dealt with before the switch, whose
    // default would give them no bonus.
    if (shell::isTable(item)) return {Text::BonusNotoriety, Text::BonusLongerStay, none};
    switch (item) {
        case Item::Dancefloor: return {Text::BonusMoreSpending, Text::BonusNotoriety, none};
        case Item::Bar1:
        case Item::Bar2: return {Text::BonusMoreLiquor, Text::BonusNotoriety, none};
        case Item::Cabins: return {Text::BonusFasterDances, Text::BonusMoreSpending, none};
        case Item::Urinals: return {Text::BonusLessFilth, none, none};
        case Item::Safe: return {Text::BonusCapacity, none, none};
        case Item::Lockers:
        case Item::DressingTable: return {Text::BonusFasterDressing, none, none};
        default: return {none, none, none};
    }
}

std::string upgradeTitle(const GameRoot& root, Text name) {
    return shell::tx(root, Text::Upgrade, shell::Case::Upper) + " > " +
           shell::tx(root, name, shell::Case::Upper);
}

/// A purchase starts the countdown and gives the club's notoriety a lift that holds for a while.
void startConstruction(GameRoot& root, Item item, double ticks) {
    shell::Record& userVars = root.userVars;
    userVars[key::upTimer(item)] = ticks;
    userVars[key::notoriety] += 5;
    // Raises a short timer but never cuts a longer one: 200 becomes 900, while 1500 stays 1500.
    userVars[key::notorietyTimer] = std::max(userVars[key::notorietyTimer], 900.0);
}

void showRunningConstruction(GameRoot& root, Item item) {
    // Both fields come before openPanel, since the timer panel's constructor already asks for the
    // kind to choose its picture and text.
    root.fromUpgradeTimerTypee = objectTimer;
    root.fromUpgradeTimerWhat = key::upTimer(item);
    club::openPanel(root, Panel::UpgradeTimer);
}

/// The frame, the question, the cash in hand, the price and the three buttons that both upgrade panels share.
struct PurchaseCard {
    // Left empty by addPurchase. The owning panel writes the price at every update, so it follows
    // changing prices.
    stage::TextField* price = nullptr;
    /// Where the price's plate stands.
    Rect priceBox;
    widgets::Button* cancel = nullptr;
    widgets::Button* confirm = nullptr;
};

/// A narrow card puts the cash and the price one above the other.
PurchaseCard addPurchase(widgets::Page& page, const Rect& box, double questionTop) {
    PurchaseCard card;
    // On a card 388 wide the two amounts stand side by side, each 388 / 2 - 40 = 154 wide with 24
    // between them. On one 300 wide each takes 244, with the price 46 below the cash.
    const bool narrow = box.width < 330;
    page.addPlate(Plate::Paper, {box.x + 24, questionTop, box.width - 48, 64});
    page.addText("txx_2", {box.x + 36, questionTop + 6, box.width - 72, 52}, style::inked.sized(19),
                 page.tx(Text::UpgradeItemQuestion));
    const double bottom = box.bottom();
    const Rect cash = narrow ? Rect{box.x + 28, bottom - 176, box.width - 56, 36}
                             : Rect{box.x + 28, bottom - 128, box.width / 2 - 40, 36};
    const Rect price = narrow ? cash.moved({0, 46}) : cash.moved({box.width / 2 - 16, 0});
    // Written once, when the panel is built, unlike the price.
    page.addAmount("cashBoxx_1", cash, "icons/cash", style::label)
        .setNumber(page.userVars()[key::cash], "$ ");
    card.price = &page.addAmount("cashBoxx_2", price, "icons/upgrade");
    card.priceBox = price;
    card.cancel = &page.addButton("mc_1", {box.x + 28, bottom - 80, box.width / 2 - 40, 58}, Tone::Red,
                                  Icon::No, page.tx(Text::No));
    card.confirm = &page.addButton("mc_2", {box.centre().x + 12, bottom - 80, box.width / 2 - 40, 58},
                                   Tone::Green, Icon::Yes, page.tx(Text::Yes));
    return card;
}

/// What the next level of `item` costs at `prices`: what the panel shows, what the player pays and what its
/// discount badge compares with the full price.
double upgradePrice(const shell::Prices& prices, const shell::Record& userVars, Item item) {
    // The level that stands is the factor: with a base price of 400, going from level 3 to 4 costs
    // 1200.
    return prices.of(item) * userVars.level(item);
}

/// On the upper right corner of the price, within the frame: the level badges stand clear to its left.
void addDiscountBadge(widgets::Page& page, const Rect& price, Item item) {
    // The badge calls the function later and with prices of its own choosing, so the item is
    // captured by value: the parameter is gone by then. The level is read at each call.
    page.add<widgets::DiscountBadge>(
        "rabate", page.root(), Point{price.right() - 22, price.y - 22},
        [&page, item](const shell::Prices& prices) { return upgradePrice(prices, page.userVars(), item); });
}

}  // namespace

Burst::Burst(GameRoot& root, std::string_view picture, double from, double to, int frames)
    : Widget(root, frames), image_(addPicture(picture)), from_(from), to_(to) {
    visible = false;
}

// Frame 1 hides the picture and stops there, which is why play() enters at frame 2. From then on
// the frame number alone decides size and opacity.
void Burst::frameScript(int frame) {
    visible = frame >= playFrame;
    if (!visible) return stop();
    // Runs from 0 on frame 2 to 1 on the last frame; with 16 frames, frame 9 is halfway. The max
    // keeps a burst of two frames from dividing by zero.
    const double done = static_cast<double>(frame - playFrame) / std::max(frames() - playFrame, 1);
    // The root makes it swell quickly and then slow down: halfway through, 71 percent of the
    // growth is done, while the opacity falls evenly.
    image_.setScale(from_ + (to_ - from_) * std::sqrt(done));
    alpha = 0.85 * (1 - done);
}

// The item is taken from constructionWhat once and stays fixed, even if the root's choice changes
// while the panel is open.
ObjectUpgradePanel::ObjectUpgradePanel(GameRoot& root)
    : Page(root, "panell_52", slide::fromLeft), item_(root.constructionWhat) {
    constexpr Rect box = cardBox;
    const Text name = constructionRowOf(item_).name;
    marker_ = &add<ConstructionMarker>("ob", root);
    // A child of the marker, so it goes wherever update moves the marker, over the object.
    smoke_ = &marker_->add<Burst>("smoke", root, "construction/puff", 0.5, 1.3, 16);
    addFrame(box, upgradeTitle(root, name));
    addBackButton(box);
    const std::array<Text, bonusCount> bonuses = bonusesOf(item_);
    for (int n : oneTo(bonusCount)) {
        Widget& line = addGroup("upTx_" + std::to_string(n));
        line.addAmount("txx", {box.x + 28, box.y + 100.0 + 44 * n, box.width - 56, 36}, "icons/upgraded",
                       style::label.sized(16))
            .setText(bonuses[n - 1] != Text{} ? upper(bonuses[n - 1]) : "");
        bonuses_[n - 1] = &line;
    }
    // From the level that stands to the one that is for sale.
    const int level = userVars().level(item_);
    Widget& levels = addGroup("levels", {box.centre().x, box.y + 262});
    levels.add<LevelBadge>("", root, Point{-70, 0}, 1.15).show(level);
    levels.addPicture("icons/forward", Point{}, 0.9);
    // At the top level both badges show the same number, as there is nothing higher to offer.
    levels.add<LevelBadge>("", root, Point{70, 0}, 1.15).show(std::min(level + 1, shell::topItemLevel));
    const PurchaseCard card = addPurchase(*this, box, box.y + 60);
    price_ = card.price;
    cancel_ = card.cancel;
    confirm_ = card.confirm;
    addDiscountBadge(*this, card.priceBox, item_);
}

void ObjectUpgradePanel::setUp() {
    club::Scene& cnt = club::scene(root());
    object_ = &cnt.furnitureOf(item_);
    // The resting place, noted before the first shake. Marker, camera and shaking are all worked
    // out from it, and settle returns the object to it.
    obS_ = object_->position();
    timer_ = previewFrames;
    root().camWhat = {};
    // With a construction under way the timer panel is called for at once. The rest of the set-up
    // still runs, so the fields that update reads are filled either way.
    if (userVars()[key::upTimer(item_)] > 0) showRunningConstruction(root(), item_);
    shell::sfxGo(root(), Sfx::UpgradeOffered);
    root().dialOn = texts::Line::None;
    for (int n : oneTo(bonusCount)) {
        // The place must be stored before the line is moved away, since update glides it back to
        // exactly this x.
        bonusPlaces_[n - 1] = bonuses_[n - 1]->x;
        bonuses_[n - 1]->x += bonusesAway;
    }
}

void ObjectUpgradePanel::update() {
    const int level = userVars().level(item_);
    price_->setNumber(upgradePrice(root().cost, userVars(), item_), "$ ");

    // The camera eases the view until the object stands left of the card.
    const club::Scene& cnt = club::scene(root());
    // The shift that brings the object to its spot: one standing at x 500 needs 200 - 500 = -300.
    root().cntSx = objectSpot.x - obS_.x;
    root().cntSy = objectSpot.y - obS_.y;

    // Turns a place in the scene into one on this page: add where the scene stands, subtract where
    // the page stands. Worked out anew at each update because the view and the page can both move.
    // It uses the resting place, so the marker doesn't shake with the object.
    marker_->moveTo(obS_ + cnt.position() - position());
    marker_->show(item_, constructionRowOf(item_).name, std::min(level + 1, shell::topItemLevel), true);
    marker_->hideCountdown();
    preview();

    double share = 0.11;
    for (int n : oneTo(bonusCount)) {
        Widget& line = *bonuses_[n - 1];
        line.visible = bonusesOf(item_)[n - 1] != Text{};
        // The lines get shares of 0.11, 0.09 and 0.07 from top to bottom, so they don't arrive as
        // one block.
        slideIn(line, bonusPlaces_[n - 1], std::exchange(share, share - 0.02), insideFrame(cardBox));
    }

    // "No" only presses the back button in code. This has to come before the back button is read
    // below, so that both ways out share one path within the same update.
    if (cancel_->takePress()) backButton()->act = true;
    if (confirm_->takePress()) buy();
    if (backButton()->takePress()) {
        // The object belongs to the scene and remains after the panel has gone, so it must not be
        // left out of place.
        settle();
        root().camWhat = club::Scene::idOf(item_);
        open(Panel::Construction);
    }
}

// Shakes the object at its present level for thirty updates, then shows it at the next one. The
// counter falls from 30; at 1 come the sounds, the flash and the puff, so that they cover the
// change that follows one update later.
void ObjectUpgradePanel::preview() {
    const int level = userVars().level(item_);
    if (timer_ > 0) {
        --timer_;
        if (timer_ == 1) {
            shell::sfxGo(root(), Sfx::UpgradePuff);
            shell::sfxGo(root(), Sfx::UpgradeShine);
            flash(root());
            smoke_->play();
        }
        shake_ = (previewFrames - timer_) * mostShake / previewFrames;
        object_->moveTo(obS_ +
                        Point{root().random.within(-shake_, shake_), root().random.within(-shake_, shake_)});
        object_->showLevel(level);
    }
    // Tested apart from the block above, so the update that brings the counter to 0 also undoes
    // its own last shake. It goes on holding the object at the next level for as long as the panel
    // updates.
    if (timer_ == 0) {
        object_->moveTo(obS_);
        object_->showLevel(std::min(level + 1, shell::topItemLevel));
    }
}

void ObjectUpgradePanel::buy() {
    const int level = userVars().level(item_);
    // Nothing goes past the top level, nor is a construction that runs bought twice.
    if (level >= shell::topItemLevel || userVars()[key::upTimer(item_)] > 0) return;
    // Comes before pay(), because a lack of cash already opens another panel and this one may get
    // no further chance to put the object back.
    settle();
    if (!pay(root(), upgradePrice(root().cost, userVars(), item_), Panel::ObjectUpgrade)) return;
    // Indexed by the level being left, not by the one being bought.
    startConstruction(root(), item_, root().timerUpObLvl[level]);
    shell::sfxGo(root(), Sfx::UpgradeOffered);
    showRunningConstruction(root(), item_);
}

void ObjectUpgradePanel::settle() {
    // The pointer is null until setUp has found the object, and without it there is nothing to put
    // back.
    if (object_ != nullptr) object_->moveTo(obS_);
}

// The map decides what is sold: a value of 2 means the car park, anything else the facade. The
// page names no slide, and update sets its position itself.
ExteriorUpgradePanel::ExteriorUpgradePanel(GameRoot& root)
    : Page(root, "panell_53"), item_(root.fromUpgradeMap == 2 ? Item::Parking : Item::Facade) {
    constexpr Rect box{24, 24, 752, 436};
    addFrame(box, upgradeTitle(root, item_ == Item::Parking ? Text::Parking : Text::Exterior));
    // The building in its street, seen through a window of the frame.
    constexpr Rect view{52, 70, 356, 366};
    const bool parking = item_ == Item::Parking;
    const Point ground{parking ? 52.0 : 250.0, parking ? 396.0 : 424.0};
    const double scale = parking ? 0.86 : 0.74;
    addPlate(Plate::Well, view.inset(-6, -6));
    bg_ = &addGroup("bg", ground);
    bg_->setScale(scale);
    // The mask is given in the group's own coordinates, so the window is shifted by the ground
    // point and divided by the scale. For the facade the left edge is (52 - 250) / 0.74 = -268 and
    // the width 356 / 0.74 = 481.
    bg_->mask = Rect{(view.x - ground.x) / scale, (view.y - ground.y) / scale, view.width / scale,
                     view.height / scale};
    bg_->addPicture("exterior/sky");
    building_ = &bg_->add<widgets::Exterior>("boxx", root);
    fx_ = &add<Burst>("fx", root, "ui/shine", 0.8, 2.4, 16);
    // The shine sits on the page and not in the scaled group, so its offset is scaled by hand: for
    // the car park, x is 52 + 280 * 0.86 = 293.
    fx_->moveTo(parking ? ground + Point{280, -40} * scale : ground + Point{-20, -150} * scale);
    addBackButton(box);
    const Rect card{418, 60, 352, 380};
    const PurchaseCard purchase = addPurchase(*this, card, card.y + 16);
    // What the next level brings, and from which level to which.
    addAmount("upTx_1", {card.x + 28, card.y + 100, card.width - 56, 40}, "icons/upgraded",
              style::label.sized(16))
        .setText(upper(Text::BonusGreatNotoriety));
    const int level = userVars().level(item_);
    Widget& levels = addGroup("levels", {card.centre().x, card.y + 180});
    levels.add<LevelBadge>("", root, Point{-70, 0}, 1.15).show(level);
    levels.addPicture("icons/forward", Point{}, 0.9);
    levels.add<LevelBadge>("", root, Point{70, 0}, 1.15).show(std::min(level + 1, shell::topItemLevel));
    price_ = purchase.price;
    cancel_ = purchase.cancel;
    confirm_ = purchase.confirm;
    addDiscountBadge(*this, purchase.priceBox, item_);
}

void ExteriorUpgradePanel::setUp() {
    timer_ = exteriorFrames;
    // Starts with the building as the record has it; update swaps in the next level when the
    // shaking has built up.
    building_->showRecord();
    if (userVars()[key::upTimer(item_)] > 0) showRunningConstruction(root(), item_);
    root().dialOn = texts::Line::None;
}

void ExteriorUpgradePanel::update() {
    const int level = userVars().level(item_);
    if (timer_ > 0) {
        // Grows from 1 to 20 while the counter falls from 20 to 0. The decrement at the end of
        // update has no lasting effect until then, as each pass sets the value afresh.
        shake_ = exteriorFrames - --timer_;
        if (timer_ == 0) {
            static_cast<Burst*>(fx_)->play();
            shell::sfxGo(root(), Sfx::UpgradeShine);
        }
    }
    if (timer_ == 0) {
        stage::Clip& shown = item_ == Item::Parking ? building_->parking() : building_->facade();
        // The facade's first frame is the building for sale, so its frame for a level is one higher.
        shown.gotoAndStop(std::min(level + 1, shell::topItemLevel) + (item_ == Item::Facade ? 1 : 0));
    }
    price_->setNumber(upgradePrice(root().cost, userVars(), item_), "$ ");

    if (cancel_->takePress()) backButton()->act = true;
    if (confirm_->takePress()) buy();
    if (backButton()->takePress()) {
        root().camWhat = club::Scene::idOf(item_);
        open(Panel::Construction);
    }

    if (shake_ > 0) {
        // The whole page shakes by up to half the value each way, so by 10 at the peak. Once the
        // counter has run out, the value drops by one per update and the page comes to rest at the
        // origin.
        moveTo(
            {root().random.within(-shake_ / 2, shake_ / 2), root().random.within(-shake_ / 2, shake_ / 2)});
        --shake_;
    } else {
        moveTo({});
    }
}

// Nothing has to be put back first, unlike with an object: the preview changes only the panel's
// own picture of the building.
void ExteriorUpgradePanel::buy() {
    const int level = userVars().level(item_);
    if (level >= shell::topItemLevel || userVars()[key::upTimer(item_)] > 0) return;
    if (!pay(root(), upgradePrice(root().cost, userVars(), item_), Panel::ExteriorUpgrade)) return;
    startConstruction(root(), item_, shell::minutes(exteriorMinutesPerLevel * level));
    shell::sfxGo(root(), Sfx::UpgradeOffered);
    showRunningConstruction(root(), item_);
}

UpgradeTimerPanel::UpgradeTimerPanel(GameRoot& root) : Page(root, "panell_25", slide::fromAbove) {
    constexpr Rect box{80, 36, 640, 420};
    addFrame(box, upper(Text::Upgrading));
    const Point subject{230, 250};
    // The kind of timer decides the picture: a cheering figure for a training, the item at its
    // next level for a construction.
    if (forEmployee()) {
        addSpotlitFigure(*this, "persoBoxx", subject + Point{0, 130}, lookOf(userVars(), root.staffRow()),
                         widgets::Motion::Cheer, 2);
    } else {
        const Item item = root.constructionWhat;
        const int next = std::min(userVars().level(item) + 1, shell::topItemLevel);
        Widget& subjectBox = addGroup("ob", subject);
        if (shell::isExterior(item)) {
            auto& building = subjectBox.add<widgets::Exterior>("", root);
            // The picture holds facade, car park and billboards together, so the parts that aren't
            // being upgraded are hidden afterwards.
            building.show(item == Item::Facade ? next : 0, item == Item::Parking ? next : 1, false);
            building.facade().visible = item == Item::Facade;
            building.parking().visible = item == Item::Parking;
            for (int number : oneTo(widgets::Exterior::billboardCount))
                building.billboard(number).visible = false;
            building.setScale(item == Item::Facade ? 0.5 : 0.8);
            building.moveTo(item == Item::Facade ? Point{10, 110} : Point{-230, 80});
        } else {
            subjectBox.add<stage::Image>("", club::itemPicture(root.art, item, next))
                .fitInto(Rect::around({}, 230, 190));
        }
        // Added after the item's picture, so that the scaffold is drawn in front of it.
        subjectBox.add<stage::Image>("", root.art.picture("construction/scaffold"))
            .fitInto(Rect::around({0, 10}, 250, 210));
    }
    addPicture("icons/clock", Point{428, 132}, 1.2);
    timer_ =
        &addBoxedText("timerBoxx", {462, 110, 190, 44}, style::title.sized(30).aligned(stage::Align::Left));
    addPlate(Plate::Paper, {400, 170, 262, 118});
    // The kind is added to a text's number, so the texts for the kinds must directly follow
    // Upgrading, in the order of their values.
    addText("txx_1", {412, 176, 238, 106}, style::inked.sized(18),
            tx(Text::Upgrading + root.fromUpgradeTimerTypee) + " " + tx(Text::UseGoldNow));
    addAmount("cashBoxx_1", {390, 300, 140, 36}, "icons/gold", style::heading)
        .setNumber(userVars()[key::gold]);
    price_ = &addAmount("cashBoxx_2", {550, 300, 140, 36}, "icons/gold",
                        style::label.colored(widgets::color::gold));
    addBackButton(box);
    cancel_ = &addButton("mc_1", {390, 352, 130, 58}, Tone::Red, Icon::No, tx(Text::No));
    confirm_ = &addButton("mc_2", {530, 352, 170, 58}, Tone::Gold, Icon::Yes, tx(Text::Unlock));
}

double UpgradeTimerPanel::goldPrice(double ticksLeft) {
    // Thirty minutes left cost 30 / 7.5 = 4 gold. Three minutes give 0.4 and are raised to 1; an
    // hour gives 8 and is held at 5.
    return std::clamp<double>(rounded(ticksLeft / ticksPerGold), 1, mostGold);
}

bool UpgradeTimerPanel::forEmployee() const {
    return root().fromUpgradeTimerTypee != objectTimer;
}

void UpgradeTimerPanel::setUp() {
    root().pausedd = false;
}

void UpgradeTimerPanel::update() {
    // A reference into the record, so the value set after the payment below changes the countdown
    // itself.
    double& countdown = userVars()[root().fromUpgradeTimerWhat];
    timer_->setText(shell::timerSeqGo(countdown));
    const double price = goldPrice(countdown);
    price_->setNumber(price);

    // A countdown that has run out closes the panel as if "No" had been pressed. The back button
    // takes the same way, so leave() is called in one place.
    if (!(countdown > 0)) cancel_->act = true;
    if (backButton()->takePress()) cancel_->act = true;
    if (cancel_->takePress()) return leave();
    // The price compared here is the one just shown. With too little gold the press does nothing,
    // and no other panel opens.
    if (!confirm_->takePress() || !(userVars()[key::gold] >= price)) return;
    shell::sfxGo(root(), Sfx::GoldSpent);
    userVars()[key::gold] -= price;
    // The one-second job completes it on its next run.
    countdown = 1;
    if (root().constructionOn) {
        open(Panel::Construction);
    } else {
        club::closePanel(root());
    }
}

void UpgradeTimerPanel::leave() {
    // A construction leads back to the construction panel, and so does a training watched in
    // construction mode. Otherwise the way back is the employee's card.
    if (!forEmployee() || root().constructionOn) return open(Panel::Construction);
    open(Panel::EmployeeCard);
}

}  // namespace velmora::interface
