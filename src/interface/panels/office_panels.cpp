/*
 * The boss's desk and the two panels where bills are paid are run here. The desk maps its tiles to
 * the panels they lead to and locks most of them during some tutorial steps. Both bill panels
 * follow one path: serve() shows a debt and reports a press, pay() decides whether the payment
 * goes through, and settle() then clears the debt. Debts and warnings live in the saved record, so
 * they outlast the panels. The officer's panel adds two ways out without paying, which can end in
 * a raid depending on the warnings.
 */
#include "interface/panels/office_panels.h"

#include "club/characters/cast.h"
#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "interface/panels/staff_parts.h"
#include "interface/purchase.h"
#include "platform/settings.h"
#include "platform/url.h"
#include "stage/stage.h"
#include "widgets/button.h"

namespace velmora::interface {
namespace {

using shell::Bill;
using shell::Panel;
using stage::Point;
using stage::Rect;
using texts::Line;
using texts::Text;
using widgets::Icon;
using widgets::OfficeIcon;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

/// A tutorial step is under way from 3 on.
bool underWay(const GameRoot& root, int step) {
    return root.userVars[key::tuto(step)] >= 3;
}

// One tile of the desk: its looks and the panel it opens.
struct Entry {
    OfficeIcon icon;
    Text label;
    Panel leadsTo;
    Tone tone;
};

// The order gives the entries their numbers, from 1. The tutorial table in lockForTutorial() and
// the link set on entry 2 rely on it, so moving a line here means changing them too.
constexpr std::array<Entry, 4> officeEntries{{
    {OfficeIcon::Promo, Text::Promo, Panel::Promotions, Tone::Pink},
    {OfficeIcon::MoreGames, Text::MoreGames, Panel::Achievements, Tone::Violet},
    {OfficeIcon::Rank, Text::Rank, Panel::TopClubs, Tone::Violet},
    {OfficeIcon::Bills, Text::PayBills, Panel::Bills, Tone::Green},
}};

struct BillLine {
    Bill bill;
    Text label;
    std::string_view picture;
};

// Line i belongs to rows_[i] of the bills panel, both when the rows are built and when they are
// polled.
constexpr std::array<BillLine, 4> billLines{{
    {Bill::Staff, Text::Staff, "icons/staff"},
    {Bill::Building, Text::BuildingAndUtilities, "icons/construction"},
    {Bill::Alcool, Text::LiquorLicence, "icons/liquor"},
    {Bill::Taxes, Text::Taxes, "icons/bills"},
}};

std::string warningNotice(const GameRoot& root, Text text) {
    return shell::tx(root, Text::Warning, shell::Case::Upper) + " : \n" + shell::tx(root, text);
}

/// Shows what a bill comes to, and takes a press on its button only while something is owed.
bool serve(PayRow& row, const shell::Record& userVars, Bill bill) {
    const double owed = userVars[key::bills(bill)];
    row.amount().setNumber(owed, "$ ");
    // A single warning is enough to turn the row alarming.
    row.show(userVars[key::billsWarnings(bill)] >= 1 ? PayRow::Alarming : PayRow::Normal);
    row.pay().setEnabled(owed > 0);
    // The press is taken first, so one made while nothing is owed is used up and does not wait for
    // the next debt. The second test is needed because a disabled button can still report a press
    // written by code.
    return row.pay().takePress() && owed > 0;
}

// Call it only after pay() has succeeded, since the sum to pay is read from the same field that is
// zeroed here.
void settle(shell::Record& userVars, Bill bill) {
    userVars[key::bills(bill)] = 0;
    userVars[key::billsWarnings(bill)] = 0;
}

}  // namespace

std::string moreGamesAddress(const GameRoot& root) {
    const std::string& maker = root.platform.settings.server.httpUrl;
    if (maker.empty()) return {};
    std::string address = maker + "/prod/redirection/moregames.php";
    // The joined address is checked, not the setting alone, and anything that does not pass as a
    // web address gives an empty string, just as a missing server does.
    return platform::isWebAddress(address) ? address : std::string{};
}

OfficeMenu::OfficeMenu(GameRoot& root) : Page(root, "panell_16") {
    constexpr Rect box{90, 40, 620, 412};
    addPlate(widgets::Plate::Panel, box);
    addSpotlitFigure(*this, "", {224, 412}, widgets::bossLook, widgets::Motion::Point, 2.2);
    // The office's briefcase stands for its title, on the ribbon that the other frames carry.
    addPlate(widgets::Plate::Ribbon, Rect::around({box.centre().x, box.y + 6}, 200, 52));
    addPicture("icons/office", Rect::around({box.centre().x, box.y + 2}, 52, 52));

    for (int number : oneTo(officeEntries.size())) {
        const Entry& entry = officeEntries[static_cast<std::size_t>(number - 1)];
        const auto [row, column] = std::div(number - 1, 2);
        // Tiles are 158 by 168 on a grid of 168 by 178, which leaves 10 between them both ways.
        const Rect tile{362.0 + 168 * column, 82.0 + 178 * row, 158, 168};
        auto& button =
            addButton("mc_" + std::to_string(number), widgets::ButtonClass::Tile, tile, entry.tone);
        button.setIcon(entry.icon);
        button.txx = tx(entry.label);
        // Stored under the entry's own number, which leaves place 0 free for the back button.
        entries_[static_cast<std::size_t>(number)] = {&button, entry.leadsTo};
    }
    // Entry 2 is the More Games tile. It carries a web address, possibly empty, besides the panel
    // that update() opens for it.
    entries_[2].first->dalink = true;
    entries_[2].first->url = moreGamesAddress(root);
    entries_[0] = {&addBackButton(box), Panel::Hud};
    arrow_ = &addTutorialArrow(*this);
    // Must stay last: it disables buttons through entries_, including the back button at 0, and
    // shows arrow_, so all of them have to exist.
    lockForTutorial();
}

void OfficeMenu::lockForTutorial() {
    // Each step leaves one entry usable; the locks of steps under way at once add up.
    constexpr std::array<std::pair<int, int>, 3> steps{{{4, 3}, {5, 1}, {9, 4}}};
    // Pairs of a tutorial step and the entry it leaves usable: step 4 the ranking, step 5 the
    // promotions, step 9 the bills. If several are under way, the arrow follows the last of them
    // in this order.
    for (const auto& [step, usable] : steps) {
        if (!underWay(root(), step)) continue;
        // Counting from 0 locks the back button too, so the player cannot leave the desk without
        // following the step.
        for (int number = 0; number < std::ssize(entries_); ++number) {
            if (number != usable) entries_[static_cast<std::size_t>(number)].first->setEnabled(false);
        }
        arrow_->visible = true;
        // From the outer side of the entry's column, where it hides no other entry's label.
        const bool leftColumn = usable % 2 == 1;
        // Odd entries are in the left column. For entry 3 the arrow comes from the left, and its
        // target is 76 left of the button's position and 30 above it.
        arrowFrom_ = {leftColumn ? -1.0 : 1.0, 0};
        arrowTarget_ =
            entries_[static_cast<std::size_t>(usable)].first->position() + Point{arrowFrom_.x * 76, -30};
    }
}

void OfficeMenu::setUp() {
    leaveConstructionMode(root());
}

void OfficeMenu::update() {
    if (arrow_->visible) pointAt(*arrow_, arrowTarget_, root().display.frameCount(), arrowFrom_);
    for (const auto& [button, leadsTo] : entries_) {
        if (!button->takePress()) continue;
        // The pause flag is cleared before the next panel opens. Returning at once means that one
        // press is served per call, with the back button looked at first.
        root().pausedd = false;
        return open(leadsTo);
    }
}

BillsPanel::BillsPanel(GameRoot& root) : Page(root, "panell_19", slide::fromAbove) {
    constexpr Rect box{40, 40, 720, 420};
    addFrame(box, upper(Text::PayBills));
    addBackButton(box);
    cash_ = &addCashInHand(*this);

    addPicture("ui/rays", Point{165, 150}, 0.6);
    addPicture("panels/binder", Point{165, 228});
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const BillLine& line = billLines[i];
        // Rows start at 84, 148, 212 and 276; the last ends at 334, clear of the paper at 350.
        rows_[i] = &add<PayRow>("mc_" + std::to_string(i + 1), root,
                                Rect{290, 84 + 64.0 * static_cast<double>(i), 450, 58}, line.picture);
        rows_[i]->label().setText(upper(line.label));
    }
    addPlate(widgets::Plate::Paper, {60, 350, 680, 94});
    addText("txx_1", {76, 356, 648, 82}, style::inked.sized(16), warningNotice(root, Text::BillsWarning));
}

void BillsPanel::setUp() {
    leaveConstructionMode(root());
}

void BillsPanel::update() {
    cash_->setNumber(userVars()[key::cash], "$ ");
    // Leaving comes before the rows, so a bill pressed in the same call is not paid.
    if (backButton()->takePress()) return club::closePanel(root());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Bill bill = billLines[i].bill;
        if (!serve(*rows_[i], userVars(), bill)) continue;
        // A payment that does not go through ends the call with the debt and its warnings as they
        // were.
        if (!pay(root(), userVars()[key::bills(bill)], Panel::Bills)) return;
        settle(userVars(), bill);
        y += 100;
    }
}

PoliceBillPanel::PoliceBillPanel(GameRoot& root) : Page(root, "panell_20", slide::fromAbove) {
    constexpr Rect box{60, 40, 680, 420};
    addFrame(box, upper(Text::OfficerJohn));
    addPicture("ui/rays", Point{196, 170}, 0.7);
    addSpotlitFigure(*this, "perso", {196, 420}, widgets::officerLook, widgets::Motion::Point, 2.3);
    cash_ = &addCashInHand(*this);

    // The column holds the notice and the three answers under it; the offsets 126, 204 and 274 put
    // them at y 216, 294 and 364.
    constexpr Rect column{340, 90, 380, 350};
    addPlate(widgets::Plate::Paper, {column.x, column.y, column.width, 112});
    addText("txx_1", {column.x + 16, column.y + 8, column.width - 32, 96}, style::inked.sized(18),
            warningNotice(root, Text::PoliceWarning));
    row_ = &add<PayRow>("mc_1", root, Rect{column.x, column.y + 126, column.width, 62}, "icons/police");
    row_->label().setText(upper(Text::PayOfficer));
    sendGirl_ = &addButton("mc_2", {column.x, column.y + 204, column.width, 58}, Tone::Pink, Icon::Door,
                           tx(Text::SendAGirl));
    refuse_ = &addButton("mc_3", {column.x, column.y + 274, column.width, 58}, Tone::Red, Icon::No,
                         tx(Text::DontPay));
}

void PoliceBillPanel::setUp() {
    leaveConstructionMode(root());
}

void PoliceBillPanel::update() {
    cash_->setNumber(userVars()[key::cash], "$ ");
    // A reference into the saved record, so that lowering it below changes the stored count.
    double& warnings = userVars()[key::billsWarnings(Bill::Police)];
    club::Character& officer = club::scene(root()).character(club::officerSlot);

    if (serve(*row_, userVars(), Bill::Police)) {
        if (!pay(root(), userVars()[key::bills(Bill::Police)], Panel::PoliceBill)) return;
        settle(userVars(), Bill::Police);
        // Paying clears debt and warnings together and takes the officer's energy to 0 before he
        // gives his thanks.
        officer.energy = 0;
        return answer(Line::OfficerThanks);
    }
    if (sendGirl_->takePress()) {
        // Half a warning comes off before the test: 2.5 becomes 2 and still brings the raid, while
        // 2 becomes 1.5 and the girl is accepted.
        warnings -= 0.5;
        if (warnings >= 2) return raid();
        // The officer may have left the club while the panel was open. His current actions are
        // cleared before the new one starts, and the answer is given whether he is there or not.
        if (officer.present()) {
            club::clearActions(root(), officer);
            officer.start(club::Action::ClaimDancer);
        }
        return answer(Line::GirlSent);
    }
    if (refuse_->takePress()) {
        // Refusing takes nothing off the count, so here 2 warnings already bring the raid, where
        // sending a girl would still have avoided it.
        if (warnings >= 2) return raid();
        answer(Line::OfficerWarning);
    }
}

void PoliceBillPanel::raid() {
    club::girlsGoWithPolice(root());
    answer(Line::RaidLastChance);
}

// Ends the visit: the line is handed over first, then the panel closes. Callers must do nothing
// more with the panel afterwards.
void PoliceBillPanel::answer(Line line) {
    club::dialGo(root(), line);
    club::closePanel(root());
}

}  // namespace velmora::interface
