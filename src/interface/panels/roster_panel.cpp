/*
 * Runs the staff screen, which shows either the list of one type's slots or the candidate browser.
 * `slot_` decides: 0 means the list, another value is the slot being filled. Each `update` first
 * lets `staffOrganize` move rows, then handles the back button, the tabs and whichever view is
 * active, and ends with the tutorial's arrows and locks; these steps share `typee_` and `slot_`,
 * so a press in an early step already affects the later ones. Other panels learn the chosen
 * employee through `root().staff` and `root().staffTypee`.
 */
#include "interface/panels/roster_panel.h"

#include "club/characters/cast.h"
#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "club/rules/progress.h"
#include "interface/panels/roster_pages.h"
#include "interface/purchase.h"
#include "shell/roster.h"
#include "shell/sound.h"
#include "stage/stage.h"
#include "widgets/drag_list.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::Row;
using shell::Sfx;
using shell::StaffType;
using stage::Point;
using stage::Rect;
using widgets::Tone;

constexpr Rect frameBox{30, 34, 740, 376};
constexpr Rect listBox{70, 76, RosterRow::width, 308};
constexpr double raisedTab = 428;
constexpr double loweredTab = 444;

/// While the tutorial asks for the first four hires, `tuto_2` is this plus the type that is wanted.
constexpr int firstHiresBase = 2;
constexpr int allFourHired = 7;

/// Type 1 to 4 while the tutorial waits for that hire, else 0.
int wantedType(const shell::Record& userVars) {
    // State 5 gives type 3; states 1 and 2, before the hires, and 7, after them, give 0.
    const int state = userVars.index(key::tuto(2), 1, allFourHired);
    return state > firstHiresBase && state < allFourHired ? state - firstHiresBase : 0;
}

/// The row picked in the list if it is free in this type, else the first free one; 0 if there is none.
int freeSlot(const shell::Record& userVars, StaffType type, int picked) {
    // The slot was picked under one type, but the browser may since have moved to another, where
    // that slot can be taken.
    if (!userVars.hired({type, picked})) return picked;
    for (int slot : oneTo(shell::rosterSlots)) {
        if (!userVars.hired({type, slot})) return slot;
    }
    return 0;
}

void employ(shell::Record& userVars, Row candidate, Row row) {
    // The whole row is zeroed before it is filled, so nothing of an earlier employee stays in
    // fields not set below.
    for (const auto& entry : key::wholeRow) userVars[entry(row)] = 0;
    userVars.setFlag(key::staff(row), true);
    userVars.setFlag(key::staffShift(row), false);
    // Staggered, so that the first four do not come through the door as one.
    userVars[key::staffBreak(row)] = (static_cast<int>(row.type) - 1) * 45;
    userVars[key::staffName(row)] = userVars[key::newStaffName(candidate)];
    userVars[key::staffLvl(row)] = userVars[key::newStaffLvl(candidate)];
    userVars[key::staffHead(row)] = userVars[key::newStaffHead(candidate)];
    userVars[key::staffSkin(row)] = userVars[key::newStaffSkin(candidate)];
    userVars[key::staffClothes(row)] = userVars[key::newStaffClothes(candidate)];
    // Only the flag goes; the candidate's name, level and look stay, so the browser can still show
    // a faded page with a check mark.
    userVars.setFlag(key::newStaff(candidate), false);
}

}  // namespace

RosterPanel::RosterPanel(GameRoot& root)
    : Page(root, "panell_10", widgets::slide::fromLeft), typee_(root.staffTypee) {
    addFrame(frameBox, upper(texts::Text::Staff));
    list_ = &add<widgets::DragList>("boxx_2", root, listBox, RosterRow::pitch * shell::rosterSlots);
    for (int slot : oneTo(shell::rosterSlots)) {
        rows_[slot] = &list_->add<RosterRow>("mc_" + std::to_string(slot), root, slot);
        rows_[slot]->moveTo({listBox.x, RosterRow::pitch * (slot - 1)});
    }
    // A child of the list, so it scrolls with the rows; 616 is where `second` sits in each row.
    listArrow_ = &list_->add<stage::Image>("arrow", root.art.picture("overlay/pointer"),
                                           Point{listBox.x + 616, 72}, 0.8);
    listArrow_->rotation = 180;
    browser_ = &add<CandidateBrowser>("boxx_1", root);

    for (int number : oneTo(tabs_.size())) {
        // One line high, so that a label shrinks rather than breaks a word in a language without blanks.
        const Rect box = Rect::around({124.0 + 184 * (number - 1), loweredTab}, 178, 50);
        tabs_[number] =
            &addButton("mc_" + std::to_string(number), widgets::ButtonClass::Tab, box, Tone::Violet);
        // Tab number, `StaffType` and `StaffIcon` share their values from 1 on, which the casts
        // rely on.
        tabs_[number]->txx = tx(roleOf(static_cast<StaffType>(number)));
        tabs_[number]->setIcon(static_cast<widgets::StaffIcon>(number));
    }
    cash_ = &addAmount("cashBoxx", {618, 24, 160, 36}, "icons/cash");
    addBackButton(frameBox);
    arrow_ = &add<stage::Image>("arrow", root.art.picture("overlay/pointer"));
}

void RosterPanel::update() {
    GameRoot& game = root();
    // Comes before any row is read. For each move it reports, the callback ties the employee in
    // the club to the new row.
    shell::staffOrganize(userVars(), [&game](Row from, Row to) { club::relinkEmployee(game, from, to); });
    if (backButton()->takePress() && backButton()->enabled()) {
        // In the browser, Back only returns to the list; a press while the list is showing closes
        // the panel.
        if (std::exchange(slot_, 0) == 0) {
            game.staffTypee = typee_;
            club::closePanel(game);
        }
    }
    cash_->setNumber(userVars()[key::cash], "$ ");
    serveTabs();

    if (slot_ == 0) {
        for (int slot : oneTo(shell::rosterSlots)) serveRow(*rows_[slot], {typee_, slot});
    }
    // Not an `else`: a row pressed just above sets `slot_`, and the browser then runs in the same
    // update.
    if (slot_ != 0) {
        const bool wanted = browser_->run(wantedType(userVars()) != 0);
        // Page turns can cross into another type, and the tabs and the list have to follow.
        typee_ = browser_->candidate().type;
        if (wanted) hire(browser_->candidate());
    }
    list_->visible = slot_ == 0;
    browser_->visible = slot_ != 0;
    guideFirstHires();
}

void RosterPanel::guideFirstHires() {
    const int wanted = wantedType(userVars());
    const bool onWantedTab = static_cast<int>(typee_) == wanted;
    const bool finished = userVars()[key::tuto(2)] == allFourHired;
    backButton()->setEnabled(wanted == 0 || wanted == tabs_.size());
    // With type 2 wanted, tabs 3 and 4 are locked while 1 and 2 stay open.
    for (int number : oneTo(tabs_.size())) tabs_[number]->setLocked(wanted != 0 && number > wanted);

    // The absolute sine gives a bounce from 0 to 8 pixels, repeating about every 16 frames.
    const double bob = 8 * std::abs(std::sin(0.2 * static_cast<double>(root().display.frameCount())));
    listArrow_->visible = onWantedTab;
    listArrow_->y = 70 + bob;
    arrow_->visible = finished || (wanted != 0 && !onWantedTab);
    arrow_->rotation = finished ? 90 : 0;
    arrow_->moveTo(finished ? backButton()->position() + Point{34 + bob, 0}
                            : Point{tabs_[wanted]->x, 412 - bob});
}

void RosterPanel::serveTabs() {
    for (int number : oneTo(tabs_.size())) {
        widgets::Button& tab = *tabs_[number];
        const auto type = static_cast<StaffType>(number);
        stage::ease(tab.y, type == typee_ ? raisedTab : loweredTab, 0.4);
        tab.setTone(type == typee_ ? Tone::Pink : Tone::Violet);
        if (!tab.takePress()) continue;
        shell::sfxGo(root(), Sfx::PageTurned);
        showList(type);
    }
}

void RosterPanel::showList(StaffType type) {
    typee_ = type;
    slot_ = 0;
    list_->rewind();
}

void RosterPanel::serveRow(RosterRow& line, Row row) {
    line.show(row);
    // `show` has just set which buttons are enabled for this row, so it must run first. On a
    // vacant row the card button is disabled, which leaves hiring as the only way into the second
    // branch below.
    const bool card = line.first->takePress() && line.first->enabled();
    const bool fireOrHire = line.second->takePress() && line.second->enabled();
    if (!card && !fireOrHire) return;

    if (userVars().hired(row)) {
        root().staff = row.slot;
        root().staffTypee = row.type;
        open(card ? Panel::EmployeeCard : Panel::Fire);
    } else {
        shell::sfxGo(root(), Sfx::PageTurned);
        moveTo(widgets::slide::fromLeft);
        slot_ = row.slot;
        browser_->turnTo({row.type, 1});
    }
}

void RosterPanel::hire(Row candidate) {
    const Row row{candidate.type, freeSlot(userVars(), candidate.type, slot_)};
    // Checked before `pay`, so a full type costs the player nothing.
    if (row.slot == 0) {
        club::dialGo(root(), texts::Line::EnoughStrippers + (static_cast<int>(row.type) - 1));
        return;
    }
    // Nothing in the roster has changed yet, so a failed payment leaves the row and the candidate
    // as they were.
    if (!pay(root(), browser_->price(), Panel::Roster)) return;
    shell::sfxGo(root(), club::pleasedVoice(row.type));
    employ(userVars(), candidate, row);
    root().fromNewStaff = row.slot;
    root().fromNewStaffTypee = row.type;
    slot_ = 0;
}

}  // namespace velmora::interface
