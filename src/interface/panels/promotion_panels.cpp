/*
 * Sells the club's promotions and plays out what follows a purchase. PromotionsPanel checks rank,
 * running lock and payment, then writes the timers to the saved record and leaves the points to
 * gain in the root. The billboard promotion goes through BillboardPanel, a timed view of the
 * street, before the gain is shown; the others go to NotorietyGainPanel directly. That panel reads
 * the points when it is set up and raises the saved notoriety step by step while it is open, so
 * the points must be set before it opens.
 */
#include "interface/panels/promotion_panels.h"

#include "club/characters/behaviours.h"
#include "club/characters/cast.h"
#include "club/characters/kind.h"
#include "club/overlay/announcements.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/panel_slot.h"
#include "club/rules/progress.h"
#include "interface/panels/staff_parts.h"
#include "interface/panels/upgrade_panels.h"
#include "interface/purchase.h"
#include "shell/sound.h"
#include "widgets/exterior.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::Sfx;
using stage::Point;
using stage::Rect;
using texts::Line;
using texts::Text;
using widgets::Plate;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

constexpr Rect promotionsFrame{16, 20, 768, 444};
constexpr double cardWidth = 176;
constexpr double cardHeight = 340;
// Far enough to start a card well outside the view: the first begins 2000 to the left of its
// place.
constexpr double cardsAway = 2000;
constexpr double cardEasing = 0.3;
constexpr double cardBadgeScale = 0.8;
/// Where each card comes from: the first from the left, the second from above, and so round.
constexpr Numbered<Point, shell::promotionCount> cardsFrom{{Point{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
constexpr Numbered<std::string_view, shell::promotionCount> cardPictures{
    {"promotions/radio", "promotions/billboard", "promotions/dj", "portraits/celebrity"}};
// The billboards have no line here because their own panel speaks once the street has been shown.
constexpr Numbered<Line, shell::promotionCount> purchaseLines{
    {Line::RadioAdsStarted, Line::None, Line::DjInvited, Line::DoruvInvited}};

// Promotion numbers, in step with the tables above. The fourth, the celebrity, has no constant and
// is the default case in choose().
constexpr int radioAds = 1;
constexpr int billboardAds = 2;
constexpr int djInvite = 3;
constexpr double radioTrackSeconds = 43;

// Used twice: as the wait before the climb, and as the count left at which the closing star
// sounds.
constexpr int gainWait = 15;
constexpr int gainClimb = 90;
// The share of the remaining distance covered in one update, so the climb starts fast and slows
// down.
constexpr double climbShare = 0.05;
constexpr int shineLoop = 25;
constexpr Rect gaugeBox{300, 356, 340, 34};

// This count runs down, so the higher numbers below come first: billboard 4 lights at 105, after
// 45 updates, and billboard 1 at 60 is the last.
constexpr int billboardFrames = 150;
/// The frames on which each billboard lights, from the right to the left.
constexpr Numbered<int, widgets::Exterior::billboardCount> lightsAt{{60, 75, 90, 105}};
constexpr double streetScale = 0.92;
// Where the street stands in the wide view, together with the scale of 0.92; setUp() starts there
// and the camera returns there.
constexpr Point streetOrigin{400, 456};
constexpr double billboardZoom = 1.5;

void flash(GameRoot& root) {
    club::interr(root).fx.gotoAndPlay(club::Flash::brightFrame);
}

// The guest takes a fixed slot, and the camera is pointed at that slot so that the arrival is
// seen.
void invite(GameRoot& root, int slot, club::Kind kind) {
    club::spawn(root, club::characterIn(root, slot), kind);
    root.camWhat = shell::SceneId::character(slot);
}

}  // namespace

PromotionsPanel::PromotionsPanel(GameRoot& root) : Page(root, "panell_14") {
    addFrame(promotionsFrame, upper(Text::Promo));
    addBackButton(promotionsFrame);
    cash_ = &addAmount("cashBoxx_1", {604, 34, 164, 36}, "icons/cash");
    for (int promotion : oneTo(shell::promotionCount)) addCard(promotion);
}

void PromotionsPanel::addCard(int promotion) {
    PromotionCard& card = cards_[promotion];
    // Centres are at x 112, 304, 496 and 688. With cards 176 wide this leaves 16 between them, and
    // the last ends at 776, inside the frame's edge at 784.
    const Point centre{112.0 + 192 * (promotion - 1), 268};
    card.home = centre;
    card.button = &addButton("mc_" + std::to_string(promotion), widgets::ButtonClass::Entry,
                             Rect::around(centre, cardWidth, cardHeight), Tone::None);
    // From here on positions are relative to the middle of the card, so the face moves along with
    // the button.
    Widget& face = card.button->face();
    card.flashFx = &face.addGroup("flashFx");
    // The glow is 40 larger than the card both ways and is added before the card's plate, which
    // leaves a rim of 20 around it.
    card.flashFx->addPlate(Plate::Glow, Rect::around({}, cardWidth + 40, cardHeight + 40));
    face.addPlate(Plate::Card, Rect::around({}, cardWidth, cardHeight));
    face.addPlate(Plate::Well, {-78, -160, 156, 118});
    face.addPicture(cardPictures[promotion], Rect{-74, -156, 148, 110});
    // One line, shrunk if need be: a second one would run under the padlock of a card still locked.
    face.addText("txx_1", {-80, -40, 160, 30}, style::heading.sized(18), upper(Text::Maxed + promotion));
    // The text is found by offset: promotion 1 takes the entry right after InviteDoruv. The
    // enumerators must stay in the order of the promotion numbers, as must those after Maxed used
    // for the title.
    card.description =
        &face.addText("txx_2", {-80, 12, 160, 92}, style::note.sized(14), tx(Text::InviteDoruv + promotion));
    // The price stands next to its bills, and leaves the end of its plate to the discount's badge.
    card.price = &face.addAmount("cashBoxx", {-74, 114, 148, 38}, "icons/cash",
                                 widgets::style::money.sized(17).aligned(stage::Align::Left));
    // The badge is given a function instead of a price, so it can read the prices it is handed
    // later. The number is captured by value because this call will have ended by then.
    face.add<widgets::DiscountBadge>(
        "rabate", root(), Point{58, 131},
        [promotion](const shell::Prices& prices) { return prices.marketingAds[promotion]; }, cardBadgeScale);

    card.activated = &face.addGroup("activatedBoxx");
    card.activated->addPlate(Plate::Well, {-78, -72, 156, 42}).alpha = 0.94;
    card.activated->addText("txx", {-74, -72, 148, 22}, style::label.sized(14).colored(widgets::color::cyan),
                            upper(Text::Activated));
    card.lock =
        &card.activated->add<widgets::Gauge>("bar", root(), Rect{-68, -50, 136, 14}, widgets::color::cyan);

    card.rank = &face.addGroup("rankBoxx");
    card.rank->addPlate(Plate::Well, Rect::around({}, cardWidth - 8, cardHeight - 8)).alpha = 0.45;
    // In place of the description, so that the picture and the name still say what the rank will open.
    card.rank->add<widgets::RankLockLabel>("", root(), Point{0, 66}, club::promotionRanks[promotion]);

    const Point from = cardsFrom[promotion];
    // The button was laid out at its place and is now moved out of view; card.home keeps the place
    // for showCard() to ease back to.
    card.button->moveTo(centre + from * cardsAway);
}

void PromotionsPanel::setUp() {
    cash_->setNumber(userVars()[key::cash], "$ ");
    for (int promotion : oneTo(shell::promotionCount)) {
        // Keeps the glow on the card named by fromPromoUnlock. Promotions count from 1, so 0
        // leaves no card glowing.
        if (promotion != root().fromPromoUnlock) cards_[promotion].flashFx->visible = false;
    }
    // Cleared after the loop has used it, so the glow does not return the next time the panel
    // opens.
    root().fromPromoUnlock = 0;
    shell::clubRank(root());
}

// Cards are brought up to date before presses are served, so a lock started by choose() shows from
// the next call on.
void PromotionsPanel::update() {
    ++age_;
    for (int promotion : oneTo(shell::promotionCount)) showCard(promotion);
    for (int promotion : oneTo(shell::promotionCount)) {
        if (cards_[promotion].button->takePress()) choose(promotion);
    }
    if (backButton()->takePress()) club::closePanel(root());
}

void PromotionsPanel::showCard(int promotion) {
    PromotionCard& card = cards_[promotion];
    stage::ease(card.button->x, card.home.x, cardEasing);
    stage::ease(card.button->y, card.home.y, cardEasing);
    // Swings between 0.2 and 1, so the glow never goes out completely.
    card.flashFx->alpha = 0.6 + 0.4 * std::sin(age_ * 0.2);

    const double lock = userVars()[key::notorietyTimerOf(promotion)];
    card.activated->visible = lock > 0;
    // The part of the lock still to run. It is full right after a purchase, because choose()
    // starts the timer at this same length, and it empties from there.
    if (lock > 0) card.lock->setShare(lock / root().notorietyLockTimer[promotion]);
    // A lower number is a better rank, so a club is locked out while its rank is greater than the
    // one asked for.
    card.rank->visible = root().rank > club::promotionRanks[promotion];
    // The description and the rank label share one place on the card, so exactly one of them is
    // shown.
    card.description->visible = !card.rank->visible;
    card.price->setNumber(root().cost.marketingAds[promotion], "$ ");
}

// Rank and running lock are tested before any money is asked for, and nothing is recorded until
// pay() has succeeded. A refusal at any point leaves the promotions as they were.
void PromotionsPanel::choose(int promotion) {
    shell::Record& record = userVars();
    if (root().rank > club::promotionRanks[promotion]) return club::dialGo(root(), Line::PromotionNeedsRank);
    if (record[key::notorietyTimerOf(promotion)] > 0) return club::dialGo(root(), Line::PromotionRunning);
    if (!pay(root(), root().cost.marketingAds[promotion], Panel::Promotions)) return;
    if (purchaseLines[promotion] != Line::None) club::dialGo(root(), purchaseLines[promotion]);
    // Left in the root for NotorietyGainPanel, which reads it in its setUp().
    root().notorietyPts = root().notorietyEvent[promotion];
    // There is one timer for the notoriety event, and a new promotion overwrites what was left of
    // it. The lock on the next line is kept for each promotion separately.
    record[key::notorietyTimer] = root().notorietyEventTimer[promotion];
    record[key::notorietyTimerOf(promotion)] = root().notorietyLockTimer[promotion];
    switch (promotion) {
        case radioAds:
            root().music = shell::Track::Party;
            root().musicTimer = shell::seconds(radioTrackSeconds);
            break;
        // Returns without opening the gain panel, since BillboardPanel opens it itself when its
        // show is over.
        case billboardAds: return open(Panel::Billboard);
        case djInvite: invite(root(), club::djSlot, club::Kind::Dj); break;
        default: invite(root(), club::celebritySlot, club::Kind::Celebrity); break;
    }
    open(Panel::NotorietyGain);
}

NotorietyGainPanel::NotorietyGainPanel(GameRoot& root) : Page(root, "panell_15", slide::fromBelow) {
    constexpr Rect box{120, 50, 560, 390};
    addFrame(box, upper(Text::Promo));
    starShine_ = &addGroup("starShine", {400, 196});
    // Has 5 frames more than the loop uses, so update() can send it back before it reaches its
    // end.
    auto& rays = starShine_->add<widgets::Widget>("boxx", root, shineLoop + 5);
    rays.addPicture("ui/rays", Point{}, 1.3);
    rays_ = &rays;
    starShine_->addPicture("icons/notoriety", Point{}, 3.2);
    addSpotlitFigure(*this, "", {204, 404}, widgets::bossLook, widgets::Motion::Cheer, 1.45);

    Widget& fame = addGroup("notorietyBoxx");
    fame.addPicture("icons/notoriety", Point{gaugeBox.x - 20, gaugeBox.centre().y}, 1.1);
    bar_ = &fame.add<widgets::Gauge>("bar", root, gaugeBox, widgets::color::pink);
    fame.addBoxedText("txx", {gaugeBox.x - 36, gaugeBox.bottom() + 6, gaugeBox.width + 36, 30},
                      style::label.sized(16).colored(widgets::color::gold), upper(Text::BonusNotoriety));
    // The ribbon and its figure sit above the group's origin, so showGauge() can place the origin
    // right on the top edge of the bar.
    marker_ = &fame.addGroup("boxx");
    marker_->addPlate(Plate::Ribbon, Rect::around({0, -34}, 110, 40));
    percent_ = &marker_->addText("txx", Rect::around({0, -37}, 76, 28), style::label.sized(20));
}

void NotorietyGainPanel::setUp() {
    stade_ = Stade::Waiting;
    timer_ = gainWait;
    notorietyB_ = userVars()[key::notoriety];
    // Capped at 100: from 95 with 10 to gain, the climb aims at 100.
    notorietyReach_ = std::min(notorietyB_ + root().notorietyPts, 100.0);
    starShine_->visible = false;
}

void NotorietyGainPanel::showGauge(double notoriety) {
    percent_->setNumber(rounded(notoriety), "", " %");
    // Set on whole units along the bar: 50 percent gives 300 + 340 * 0.5 = 470.
    marker_->moveTo({rounded(gaugeBox.x + gaugeBox.width * notoriety / 100), gaugeBox.y});
    bar_->setShare(notoriety / 100);
}

void NotorietyGainPanel::update() {
    double& notoriety = userVars()[key::notoriety];
    // Drawn before the climb below, so the gauge shows the value reached by the call before. It
    // also runs during the wait.
    showGauge(notoriety);
    if (stade_ == Stade::Waiting) {
        if (timer_ > 0) {
            --timer_;
            return;
        }
        // No return here: the first step of the climb is taken in the same call as the flash.
        timer_ = gainClimb;
        stade_ = Stade::Climbing;
        flash(root());
    }

    // From 20 towards 40 the first step adds 1 and the second 0.95. After 90 steps about one
    // percent of the gain is left. The saved value itself is changed, not a copy for display.
    notoriety += (notorietyReach_ - notoriety) * climbShare;
    // Ticks when the whole percent changes, not on each step: 20.4 to 20.6 rounds from 20 to 21
    // and sounds once. notorietyB_ keeps the value of the last tick.
    if (rounded(notoriety) != rounded(notorietyB_)) {
        notorietyB_ = notoriety;
        shell::sfxGo(root(), Sfx::NotorietyTick);
    }
    starShine_->visible = true;
    // Frame 1 is left out of the loop, and rays that have stopped are started again.
    if (rays_->frame() >= shineLoop || !rays_->playing()) rays_->gotoAndPlay(2);
    rays_->rotation += 1.5;
    if (timer_ > 0) {
        // True once, on the 75th step of the climb, when 15 updates are left.
        if (--timer_ == gainWait) {
            shell::sfxGo(root(), Sfx::StarCollected);
            flash(root());
        }
    } else {
        // With the count used up, the game goes on and the panel closes by itself; there is no
        // button to press.
        root().pausedd = false;
        club::closePanel(root());
    }
}

BillboardPanel::BillboardPanel(GameRoot& root) : Page(root, "panell_54") {
    // Sky, street and bursts are all in this group, so moving and scaling it works as a camera.
    bg_ = &addGroup("bg");
    bg_->addPicture("exterior/sky");
    street_ = &bg_->add<widgets::Exterior>("boxx", root);
    for (int number : oneTo(widgets::Exterior::billboardCount)) {
        fx_[number - 1] = &bg_->add<Burst>("fx_" + std::to_string(number), root, "ui/shine", 0.6, 2.2, 18);
        fx_[number - 1]->moveTo(widgets::Exterior::billboardCentre(number));
    }
}

// Puts count, aim and view back to the start, so the show begins from the wide view.
void BillboardPanel::setUp() {
    timer_ = billboardFrames;
    street_->show(userVars()[key::level(shell::Item::Facade)], userVars()[key::level(shell::Item::Parking)],
                  false);
    aim_ = {};
    zoom_ = streetScale;
    bg_->moveTo(streetOrigin);
    bg_->setScale(streetScale);
}

void BillboardPanel::update() {
    if (timer_ > 0) {
        --timer_;
        for (int number : oneTo(widgets::Exterior::billboardCount)) {
            if (timer_ != lightsAt[number]) continue;
            street_->billboard(number).gotoAndStop(widgets::Exterior::Lit);
            fx_[number - 1]->play();
            shell::sfxGo(root(), Sfx::UpgradeShine);
            aim_ = widgets::Exterior::billboardCentre(number);
            zoom_ = billboardZoom;
        }
        // Twenty updates after the last billboard has lit, at a count of 40, the camera turns back
        // to the whole street.
        if (timer_ == lightsAt[1] - 20) {
            aim_ = {};
            zoom_ = streetScale;
        }
    } else {
        root().pausedd = false;
        // The camera is left on the facade, and the gain panel then takes up the points that
        // choose() set before this show.
        root().camWhat = {shell::SceneId::Facade};
        club::dialGo(root(), Line::BillboardAdsStarted);
        open(Panel::NotorietyGain);
        return;
    }
    // The view leans towards the billboard that has just lit.
    const double scale = bg_->scaleX + (zoom_ - bg_->scaleX) * 0.12;
    bg_->setScale(scale);
    // An empty aim stands for the wide view. Otherwise the aim is multiplied by the scale just
    // set, because the group's position is in stage units: at 1.5, a point at x 300 lies 450 from
    // the group's origin. Using the old scale would put it off centre while zooming.
    const Point target = aim_ == Point{} ? streetOrigin : stage::stageRect.centre() - aim_ * scale;
    stage::ease(bg_->x, target.x, 0.12);
    stage::ease(bg_->y, target.y, 0.12);
}

}  // namespace velmora::interface
