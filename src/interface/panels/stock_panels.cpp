/*
 * Builds and runs three panels of the club: a fridge refilled for cash, an advert that pays cash,
 * and a notice that leads out to the sub menu. Their constructors lay out the widgets and keep
 * pointers to those that update rewrites or polls for presses. Cash and stock live in the user
 * record and the advert's wait in the root, so they outlast a panel. When a refill can't be paid,
 * pay() opens the get-cash panel and notes the liquor panel in fromBuyPage, which
 * GetCashPanel::leave reads to lead back.
 */
#include "interface/panels/stock_panels.h"

#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/rules/economy.h"
#include "interface/panels/staff_parts.h"
#include "interface/purchase.h"
#include "shell/navigation.h"
#include "shell/services.h"
#include "stage/stage.h"
#include "widgets/button.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Icon;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

// Counted in updates of the panel, thirty to the second: 120 in all.
constexpr int rewardFrames = 4 * 30;
/// The advert slot of the get-cash panel's button.
constexpr int rewardAdSlot = 3;

/// The fridge holds its stock on four shelves of eight bottles, each standing for six.
constexpr int shelves = 4;
constexpr int bottlesPerShelf = 8;
// Shelves times places times this share must give the full stock, or a full fridge would show
// gaps. The row's "/192)" is written out by hand and has to follow any change of the full stock.
constexpr double bottleShare = shell::fullBeerStock / (shelves * bottlesPerShelf);
constexpr Point fridgeAt{214, 420};
/// Where the fridge's picture draws its shelves, below its origin.
constexpr double shelfTop = -228;
constexpr double shelfPitch = 58;

}  // namespace

LiquorStockPanel::LiquorStockPanel(GameRoot& root) : Page(root, "panell_24", slide::fromLeft) {
    constexpr Rect box{60, 40, 680, 420};
    addFrame(box, upper(Text::LiquorInventory));
    addBackButton(box);
    cash_ = &addCashInHand(*this);

    addPicture("ui/spotlight", fridgeAt, 1.2);
    addPicture("panels/fridge_back", fridgeAt);
    for (int shelf = 0; shelf < shelves; ++shelf) {
        for (int place = 0; place < bottlesPerShelf; ++place) {
            const Point at{fridgeAt.x - 70 + 20.0 * place, fridgeAt.y + shelfTop + shelfPitch * shelf};
            // Filled shelf by shelf from the top, left to right. showBottles relies on this order
            // when it hides bottles from the front of the list.
            bottles_.push_back(
                &addPicture("panels/bottle_" + std::to_string((place + shelf) % 3 + 1), at, 0.9));
        }
    }
    // Added after the bottles, so that the front of the fridge is drawn over them.
    addPicture("panels/fridge_front", fridgeAt);

    constexpr Rect column{370, 112, 340, 300};
    addPlate(widgets::Plate::Paper, {column.x, column.y, column.width, 134});
    addText("txx_1", {column.x + 16, column.y + 10, column.width - 32, 114}, style::inked.sized(21),
            tx(Text::LiquorNotice));
    row_ = &add<PayRow>("mc_1", root, Rect{column.x, column.y + 164, column.width, 92}, "icons/beer");
    // A bottle costs a dollar, so only a discount of more than half lowers the refill, and then to nothing:
    // the badge stands over the right end of the amount, which "$ 0" leaves free, clear of the button.
    add<widgets::DiscountBadge>(
        "rabate", root, Point{column.x + 236, column.y + 204},
        [&root](const shell::Prices& prices) { return club::getBeerCost(root, prices); }, 0.8);
}

void LiquorStockPanel::setUp() {
    leaveConstructionMode(root());
}

void LiquorStockPanel::update() {
    double& stock = userVars()[key::beersInventory];
    // The reference points into the user record, so this corrects the stored stock and not just
    // the number shown.
    if (stock < 0) stock = 0;
    cash_->setNumber(userVars()[key::cash], "$ ");
    row_->show(stock == 0 ? PayRow::Alarming : PayRow::Normal);
    row_->label().setNumber(stock, upper(Text::Liquor) + " :  (", "/192)");
    row_->amount().setNumber(club::getBeerCost(root()), "$ ");
    showBottles(stock);

    if (backButton()->takePress()) return club::closePanel(root());
    if (row_->pay().takePress()) refill();
}

void LiquorStockPanel::refill() {
    double& stock = userVars()[key::beersInventory];
    // Checked before paying, so a full fridge costs nothing.
    if (!(stock < shell::fullBeerStock)) {
        club::dialGo(root(), texts::Line::LiquorStockFull);
        return;
    }
    // On a failed payment the stock stays as it was and the get-cash panel is already opening.
    if (!pay(root(), club::getBeerCost(root()), Panel::LiquorStock)) return;
    stock = shell::fullBeerStock;
    x -= 100;
    club::flash(root());
}

void LiquorStockPanel::showBottles(double stock) {
    // Shelves empty from the top, and any stock at all shows a bottle.
    const auto shown = static_cast<std::ptrdiff_t>(std::ceil(std::max(stock, 0.0) / bottleShare));
    const auto count = std::ssize(bottles_);
    // The indices are signed because count - shown drops below zero when the stock exceeds a full
    // fridge; then all bottles show.
    for (std::ptrdiff_t i = 0; i < count; ++i)
        bottles_[static_cast<std::size_t>(i)]->visible = i >= count - shown;
}

GetCashPanel::GetCashPanel(GameRoot& root) : Page(root, "panell_6", slide::fromAbove) {
    constexpr Rect box{130, 40, 540, 420};
    addFrame(box, upper(Text::GetCash));
    addBackButton(box);
    addCashInHand(*this).setNumber(userVars()[key::cash], "$ ");

    // The set stands in the middle of the frame, with the offer under it and the wait, when there is one, at
    // the foot.
    addPicture("ui/rays", Point{400, 192}, 0.76);
    auto& offer = addGroup("boxx_4");
    offer.addPicture("panels/ad_offer", Point{400, 302}, 0.92);
    addText("txx_1", {170, 310, 460, 38}, style::heading.sized(24), upper(Text::WatchAnAd));
    video_ = &addButton("mc_4", {280, 354, 240, 62}, Tone::Green, Icon::Yes, shell::money(reward));
    rest_ = &addAmount("timerBoxx", {316, 420, 168, 30}, "icons/clock", style::label.sized(16));
}

void GetCashPanel::update() {
    const bool resting = root().adGoTimerTheater > 0;
    video_->setEnabled(!resting);
    rest_->parent()->visible = resting;
    if (resting) rest_->setText(shell::timerSeqGo(root().adGoTimerTheater));

    // After the offer is taken the panel hides and counts down. The 120th update after the press
    // pays, then presses the back button in code, so the check below leaves in that same update.
    if (stade_ == RewardPending) {
        visible = false;
        if (--timer_ <= 0) {
            stade_ = Idle;
            userVars()[key::cash] += reward;
            backButton()->act = true;
        }
    }
    if (backButton()->takePress()) return leave();
    if (video_->takePress() && video_->enabled()) {
        stade_ = RewardPending;
        timer_ = rewardFrames;
        // The wait starts with the press and not with the payment, so the next update already
        // finds the offer resting and disables the button.
        root().adGoTimerTheater = root().adGoTimerTheater_st;
        root().fromTheater = true;
        root().mobileAdType = rewardAdSlot;
        shell::adMobileCheck(root());
    }
}

void GetCashPanel::leave() {
    // Reading the origin also clears it. Otherwise a later visit that no purchase caused would
    // lead back to an old panel.
    const Panel from = std::exchange(root().fromBuyPage, Panel::None);
    if (from != Panel::None) return open(from);
    club::closePanel(root());
}

SeizureNotice::SeizureNotice(GameRoot& root) : Page(root, "panell_26", slide::fromAbove) {
    constexpr Rect box{70, 40, 660, 420};
    addFrame(box, upper(Text::Seizure));
    addPicture("ui/spotlight", Point{230, 420}, 1.3);
    addPicture("panels/sealed_door", Point{230, 420});

    constexpr Rect column{400, 100, 300, 340};
    addPlate(widgets::Plate::Paper, {column.x, column.y, column.width, 210});
    addText("txx_1", {column.x + 16, column.y + 12, column.width - 32, 186}, style::inked.sized(20),
            tx(Text::SeizureNotice));
    continue_ = &addButton("mc_1", {column.x + 10, column.y + 236, column.width - 20, 62}, Tone::Pink,
                           Icon::Back, tx(Text::Continue));
}

void SeizureNotice::setUp() {
    leaveConstructionMode(root());
}

void SeizureNotice::update() {
    // The page adds no back button, so this press is its one exit.
    if (continue_->takePress()) shell::gotoSubMenu(root());
}

}  // namespace velmora::interface
