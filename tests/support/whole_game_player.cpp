/*
 * Plays on after the tutorial by looking and tapping. One act handles a dialogue line, a panel or
 * the club view. In the club, inClub picks an errand that is due and startErrand leads to its
 * panel; inPanel does the business there, and the first look back in the club ends it through
 * finishErrand. errand_, acted_, trainee_ and builds_ keep this progress between looks, while
 * looks_ and lastDone_ space the errands out.
 */
#include "support/whole_game_player.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "club/overlay/interface_layer.h"
#include "shell/terms.h"
#include "stage/clip.h"
#include "widgets/button.h"
#include "widgets/page.h"

namespace velmora::testing {
namespace {

using shell::Panel;

/// The action bubbles that lead to the chores, by their numbers.
constexpr int officeBubble = 2;
constexpr int safeBubble = 3;
constexpr int fridgeBubble = 5;
constexpr int constructionBubble = 6;
constexpr int doorBubble = 7;

/// The ranks at which the four promotions open.
constexpr std::array<int, 5> promotionGates{0, 19, 16, 13, 10};

/// The eighteen upgradable things, in the order of the construction markers, by their level entry.
constexpr std::array<std::string_view, 18> items{
    "table_1", "table_2", "table_3",       "table_4", "table_5", "table_6",
    "table_7", "table_8", "dancefloor",    "bar_1",   "bar_2",   "cabins",
    "lockers", "safe",    "dressingtable", "urinals", "facade",  "parking"};

/// How many looks apart the player takes on each chore again.
constexpr std::array<int, 8> errandSpacing{0, 240, 900, 700, 300, 200, 60, 300};

std::string panelPath(int number) {
    return "interr.panell.boxx_" + std::to_string(number) + ".";
}

/// The first whole number in a shown text such as "$ 1 250", with its digit groups.
double numberIn(const std::string& text) {
    std::string digits;
    bool started = false;
    for (const char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            started = true;
        } else if (started && c != ' ' && c != ',') {
            // A decimal point ends the number too: "3.5" gives 3.
            break;
        }
    }
    // Comparisons with NaN are false, so their form decides what a text without digits means:
    // !(owed > cash()) holds for it, cash() >= price does not.
    return digits.empty() ? std::nan("") : std::stod(digits);
}

/// The first node of that name under the node, looking into unnamed groups too.
const stage::Node* descendant(const stage::Node& node, std::string_view name) {
    const stage::Clip* clip = node.asClip();
    if (clip == nullptr) return nullptr;
    for (const auto& child : clip->children()) {
        // A child is compared before its own subtree, and that subtree is searched before the next
        // sibling. The starting node itself is not compared.
        if (child->name() == name) return child.get();
        if (const stage::Node* found = descendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool WholeGamePlayer::showsWithin(const std::string& path, std::string_view name) {
    const stage::Node* node = driver().game().find(path).node;
    // A missing path, a missing name and a hidden node all come out as false.
    const stage::Node* found = node != nullptr ? descendant(*node, name) : nullptr;
    return found != nullptr && found->shown();
}

void WholeGamePlayer::startNewGame() {
    run(launch);
}

void WholeGamePlayer::continueGame() {
    run("until gotoPlace 1 600");
    // Written with a negation so that waiting goes on while the frame has no value, as NaN <= 2 is
    // false. It gives up after 200 times 5 frames.
    for (int look = 0; look < 200 && !(number("menuu.frame") <= 2); ++look) frames(5);
    frames(30);
    // The box is named after the frame that shows: at frame 2 this taps menuu.boxx_2.mc_1.
    run("tap menuu.boxx_" + get("menuu.frame") + ".mc_1; until menuu.frame 6 120; frames 20");
    run("tap menuu.boxx_6.mc_1; until menuu.frame 8 120; frames 20; tap menuu.boxx_8.mc_1");
    run("until gotoPlace 2 600; frames 30");
    backIntoClub();
}

void WholeGamePlayer::backIntoClub() {
    // After a day away a gift waits to be picked: the middle box.
    frames(30);
    if (shows("orvikAppsBox.dailyGift")) {
        run("frames 10; press 400 260; frames 3; release");
        for (int look = 0; look < 100 && shows("orvikAppsBox.dailyGift"); ++look) frames(5);
        ++done.gifts;
    }
    // A seized club is settled on the rank map before it opens again.
    if (shows("submenuu.boxx_2.bar_seizure")) {
        run("tap submenuu.boxx_2.bar_seizure.mc_1; frames 20");
        ++done.settled;
    }
    run("tap submenuu.boxx_2.bar_1.mc_1; until gotoPlace 4 600; frames 20");
    // Puts every errand so far back that all are due at once, the longest spacing being 900. It
    // also leaves them earlier than entered_, by which choresDone tells what was done on this
    // visit.
    lastDone_.fill(looks_ - 100000);
    resting_ = false;
    entered_ = looks_;
}

void WholeGamePlayer::quitToMainMenu() {
    // Keeps inClub from picking a new errand, while one under way can still end; the condition
    // below waits for that.
    resting_ = true;
    const std::string menu = panelPath(1) + "mc_0";
    ASSERT_TRUE(playUntil(
        [&] {
            const bool free = panel() == static_cast<int>(Panel::Hud) && errand_ == Errand::None;
            // The condition makes the tap itself as soon as the club is free. If the menu does not
            // come up, it returns false and a later look tries again.
            if (!free || number("dialOn") != 0 || !usable(menu) || !tries("tap " + menu)) return false;
            frames(10);
            return panel() == static_cast<int>(Panel::GameMenu);
        },
        3000))
        << state();
    run("frames 20; tap " + panelPath(2) + "mc_0; until interr.panell.frame 5 60; frames 20");
    run("tap " + panelPath(5) + "mc_2; until gotoPlace 1 600");
}

bool WholeGamePlayer::stepOut(double seconds) {
    resting_ = true;
    const auto best = [&] { return panel() == static_cast<int>(Panel::BestClub); };
    int talking = 0;
    // EXPECT_TRUE and not ASSERT_TRUE, which returns without a value and so cannot stand in a
    // method that returns bool.
    EXPECT_TRUE(playUntil(
        [&] {
            if (place() != 4 || best()) return true;
            if (panel() != static_cast<int>(Panel::Hud) || errand_ != Errand::None) return false;
            // A conversation is heard to its end before the player goes.
            constexpr int patience = 100;
            // `talking` adds up over the whole wait, not for each line: 99 looks with a dialogue
            // are waited out, and from the 100th the door is tried all the same.
            if (number("dialOn") != 0 && ++talking < patience) return false;
            // This may only drag the view nearer the door, so the place is checked afterwards and
            // later looks try again.
            useProp(doorBubble);
            frames(10);
            return place() != 4;
        },
        600))
        << state();
    // The best club's message is not to be walked past.
    if (best()) return false;
    run("until gotoPlace 2 600; frames 30; away " + std::to_string(seconds));
    backIntoClub();
    return true;
}

double WholeGamePlayer::spare() {
    // The safe's next level comes first: it is what the club earns while its owner is away.
    const int safe = whole("userVars.safe");
    // At level 1 this saves for cost.safe_2, at level 2 for cost.safe_3, and from 3 on for
    // nothing. The result of spare can be negative, and then no price is met.
    const double saving = safe < 3 ? number("cost.safe_" + std::to_string(safe + 1)) : 0;
    return cash() - reserve - saving;
}

bool WholeGamePlayer::eveningOver() {
    // The celebrity is not left alone in the club: her visits are what her story is made of.
    // Nor is Officer John kept waiting.
    if (looks_ - entered_ < eveningLooks || get("cnt.c_14.frame") == "2" || get("cnt.c_16.frame") == "2")
        return false;
    return choresDone();
}

bool WholeGamePlayer::choresDone() {
    for (int number = 1; number < std::ssize(chores); ++number) {
        // An errand that was given up counts as done here too, because finishErrand stamps it in
        // the same way.
        if (chores[number] && lastDone_[number] < entered_) return false;
    }
    return errand_ == Errand::None && panel() == static_cast<int>(Panel::Hud);
}

std::string WholeGamePlayer::state() {
    return "place " + get("gotoPlace") + ", panel " + std::to_string(panel()) + ", dialogue " +
           get("dialOn") + ", tutorial step " + std::to_string(step()) + ", errand " +
           std::to_string(static_cast<int>(errand_)) + ", paused " + get("pausedd") + ", rank " +
           std::to_string(rank()) + ", cash " + get("userVars.cash") + ", value " +
           get("userVars.clubValue") + ", selected " + get("persoOn") + ", arrow " + get("arrow") +
           ", done " + std::to_string(done.collected) + "/" + std::to_string(done.billsPaid) + "/" +
           std::to_string(done.officerPaid) + "/" + std::to_string(done.restocked) + "/" +
           std::to_string(done.promotions) + "/" + std::to_string(done.hired) + "/" +
           std::to_string(done.trained) + "/" + std::to_string(done.built) + ", looks " +
           std::to_string(looks_) + ", warnings " + get("userVars.billsWarnings_building") + " " +
           get("userVars.billsWarnings_alcool") + " " + get("userVars.billsWarnings_taxes");
}

const widgets::Button* WholeGamePlayer::button(const std::string& path) {
    // The cast gives null both where the path has no node and where the node is not a button.
    return dynamic_cast<const widgets::Button*>(driver().game().find(path).node);
}

bool WholeGamePlayer::usable(const std::string& path) {
    const widgets::Button* found = button(path);
    return found != nullptr && found->shown() && found->enabled();
}

bool WholeGamePlayer::act() {
    // Counted before the place is checked: looks_ is the clock for the errands' spacing, and it
    // runs outside the club too.
    ++looks_;
    if (place() != 4) return false;
    const int shown = panel();
    const bool hud = shown == static_cast<int>(Panel::Hud);
    if (hud && number("dialOn") != 0 && shows("interr.dial")) {
        // The line stays up for readingLooks looks before it is tapped away; until then the look
        // reports that nothing was done.
        if (++reading_ < readingLooks) return false;
        reading_ = 0;
        const int line = whole("dialOn");
        // Repeats in a row are kept once: 5, 5, 7, 5 is stored as 5, 7, 5.
        if (seen.empty() || seen.back() != line) seen.push_back(line);
        return tries("tap interr.dial.mc_1");
    }
    if (shows("interr.tuto.boxx_24.mc_1")) return tries("tap interr.tuto.boxx_24.mc_1");
    // Until the entry of tutorial step 2 reads 2, the roster is worked by its arrows; after that
    // hireStaff decides.
    if (shown == static_cast<int>(Panel::Roster) && entry(2) != 2) return hire();
    if (shown != static_cast<int>(Panel::Hud)) {
        widgets::Page* page = club::interr(root()).panell.page();
        if (page == nullptr) return false;
        // A panel is read once it has come in.
        if (std::exchange(lastPanel_, shown) != shown) panelLooks_ = 0;
        // Three looks at a new panel only wait, and the fourth acts. A change of panel starts the
        // count again.
        if (++panelLooks_ < 4) return false;
        const stage::Node* arrow = page->child("arrow");
        // The panel's own arrow, and after it a flashing button, overrule whatever errand is under
        // way.
        if (arrow != nullptr && arrow->shown()) return followArrowOrGoBack();
        if (tapFlashing(*page)) return true;
        if (errand_ == Errand::None) {
            // What the tutorial's message asks for.
            constexpr std::array<Errand, 11> asked{
                Errand::None,  Errand::None,  Errand::None,  Errand::None,  Errand::None,   Errand::Promote,
                Errand::Train, Errand::Build, Errand::Stock, Errand::Bills, Errand::Collect};
            // Step 5 gives Promote and step 10 Collect, while steps 0 to 4 leave None. The bounds
            // test is needed because step() is negative when no step is shown.
            const int shownStep = step();
            if (shownStep >= 0 && shownStep < std::ssize(asked)) errand_ = asked[shownStep];
            acted_ = false;
        }
        wasInPanel_ = true;
        // What the player came for is not to be had here: back to the club.
        if (panelLooks_ > 60 || !inPanel(shown)) return leavePanel();
        return true;
    }
    lastPanel_ = shown;
    // The first look back in the club ends the errand, whatever came of it in the panel, and its
    // spacing starts anew.
    if (std::exchange(wasInPanel_, false)) finishErrand();
    forgetPointedAt();
    if (tutorialDone() && collectStar()) return true;
    // An arrow or a remembered character comes before the errands even once the tutorial is done.
    if (!tutorialDone() || shows("interr.gameplay.arrow") || pointsAtSomeone()) return followPointer();
    return inClub();
}

// The running club -------------------------------------------------------------------------------------

bool WholeGamePlayer::useProp(int point) {
    for (int bubble = 1; bubble <= 7; ++bubble) {
        const std::string path = "interr.gameplay.actions.mc_" + std::to_string(bubble);
        if (number(path + ".what") == point && usable(path)) {
            const double x = number(path + ".x");
            const double y = number(path + ".y");
            // A bubble near the edge is not tapped: one at x = 770 fails x < 760, and the view is
            // dragged first.
            if (x > 40 && x < 760 && y > 90 && y < 450) return tries("tap " + path);
        }
    }
    // The bubble stands over its prop: the view is dragged towards it.
    const std::string at = "cnt." + get("actionsWhat_" + std::to_string(point));
    dragToward(number("cnt.x") + number(at + ".x"), number("cnt.y") + number(at + ".y"));
    // False although the view has moved: the errand stays open, and its next look tries the bubble
    // again.
    return false;
}

WholeGamePlayer::Errand WholeGamePlayer::nextErrand() {
    // Money first, then what keeps the club open, then what makes it grow.
    for (const Errand errand : {Errand::Collect, Errand::Bills, Errand::Stock, Errand::Build, Errand::Promote,
                                Errand::Hire, Errand::Train}) {
        const auto number = static_cast<int>(errand);
        // Spacing counts from the look at which the errand last ended: with 1000 and a spacing of
        // 240 it is due from look 1240. Where several are due, the order of the list decides.
        if (chores[number] && looks_ - lastDone_[number] >= errandSpacing[number]) return errand;
    }
    return Errand::None;
}

bool WholeGamePlayer::collectStar() {
    for (int star = 1; star <= 5; ++star) {
        const std::string path = "cnt.star_" + std::to_string(star);
        if (get(path + ".frame") != "2" || !shows(path)) continue;
        const double x = number("cnt.x") + number(path + ".x");
        const double y = number("cnt.y") + number(path + ".y") - 20;
        // Stars near the edge are passed over and not dragged to; the tap aims 20 above the star's
        // own y.
        if (x < 30 || x > 770 || y < 80 || y > 460) continue;
        if (tries("tap " + std::to_string(x) + " " + std::to_string(y))) {
            ++done.stars;
            return true;
        }
    }
    return false;
}

bool WholeGamePlayer::inClub() {
    if (errand_ == Errand::None) {
        if (number("persoOn") != 0 && shows("interr.gameplay.persoOn") && trainee_ == 0) {
            // Whoever stands selected gets an order, which lets go of them.
            return orderWaitingStaff();
        }
        if (resting_) return false;
        errand_ = nextErrand();
        // Progress left from the last errand has to go: an acted_ still set would make inPanel
        // take the new errand for finished.
        errandLooks_ = 0;
        trainee_ = 0;
        acted_ = false;
        builds_ = 0;
        if (errand_ == Errand::None) return orderWaitingStaff();
    }
    // Counts looks in the club view only, since act returns earlier while a panel is open. The
    // 61st gives the errand up.
    if (++errandLooks_ > 60) {
        // A chore that cannot be done now waits for its next turn.
        finishErrand();
        return false;
    }
    return startErrand(errand_);
}

bool WholeGamePlayer::startErrand(Errand errand) {
    const std::string hud = panelPath(1);
    // This only leads towards a panel. Four errands start at a prop's bubble, Promote and Hire at
    // buttons of the HUD bar, and Train at an employee.
    switch (errand) {
        case Errand::Collect: return useProp(safeBubble);
        case Errand::Bills: return useProp(officeBubble);
        case Errand::Stock: return useProp(fridgeBubble);
        case Errand::Promote: return tapIfUsable(hud + "plus_5");
        case Errand::Hire: return tapIfUsable(hud + "plus_3");
        case Errand::Train: return trainSomeone();
        case Errand::Build: return useProp(constructionBubble);
        case Errand::None: return false;
    }
    return false;
}

void WholeGamePlayer::finishErrand() {
    // An errand given up is stamped as well, so it waits out its full spacing instead of blocking
    // those after it.
    if (errand_ != Errand::None) lastDone_[static_cast<int>(errand_)] = looks_;
    errand_ = Errand::None;
    trainee_ = 0;
}

bool WholeGamePlayer::firstTime(Errand errand) {
    // True once for each errand picked, as acted_ is set here and cleared in inClub. A purchase
    // under Build clears it as well, to allow another.
    if (errand_ != errand || acted_) return false;
    acted_ = true;
    return true;
}

bool WholeGamePlayer::leavePanel() {
    const std::string path = panelPath(panel());
    if (tapIfUsable(path + "mc_0")) return true;
    return followArrowOrGoBack();
}

bool WholeGamePlayer::inPanel(int number) {
    const std::string at = panelPath(number);
    // A false result makes act leave the panel, so a case returns true when it only wants to wait
    // for its next look.
    switch (static_cast<Panel>(number)) {
        case Panel::Safe:
            if (firstTime(Errand::Collect)) {
                if (numberIn(get(at + "cashBoxx_2.txx")) > 0 && tapIfUsable(at + "mc_1")) ++done.collected;
                // `this->` is needed because the parameter hides the method of the same name. The
                // negation lets a timer without a value pass as not running.
                const bool upgrade = usable(at + "mc_2") && !(this->number("userVars.safe_UpTimer") > 0);
                if (upgrade) return tries("tap " + at + "mc_2");
                return true;
            }
            return leavePanel();
        case Panel::SafeUpgrade:
            // Compares cash() and not spare(), which already holds back the cost of the safe's
            // next level and would count it twice. A price of 1000 with a reserve of 200 needs
            // 1200.
            if (errand_ == Errand::Collect && cash() >= numberIn(get(at + "cashBoxx_2.txx")) + reserve &&
                tapIfUsable(at + "mc_2")) {
                ++done.built;
                return true;
            }
            return tapIfUsable(at + "mc_1") || leavePanel();
        case Panel::Office:
            // acted_ is set in the bills panel, so here it tells the way in from the way back;
            // without it the player would go round between the two panels.
            if (errand_ == Errand::Bills && !acted_) return tries("tap " + at + "mc_4");
            return leavePanel();
        case Panel::Bills:
            if (errand_ == Errand::Bills) {
                acted_ = true;
                // At most one bill is paid in a look; the next look starts from row 1 again with
                // the cash that is left.
                for (int row = 1; row <= 5; ++row) {
                    const std::string line = at + "mc_" + std::to_string(row);
                    const double owed = numberIn(get(line + ".cashBoxx.txx"));
                    if (usable(line + ".mc_1") && !(owed > cash())) {
                        if (tries("tap " + line + ".mc_1")) ++done.billsPaid;
                        return true;
                    }
                }
            }
            return leavePanel();
        case Panel::PoliceBill: {
            const std::string pay = at + "mc_1.mc_1";
            const bool affordable = !(numberIn(get(at + "mc_1.cashBoxx.txx")) > cash());
            if (officerAnswer == OfficerAnswer::Pay && affordable && usable(pay) && tries("tap " + pay)) {
                ++done.officerPaid;
                return true;
            }
            // Reached when the answer is not to pay, when the money is short, and also when the
            // tap on the pay button failed.
            return tries("tap " + at + "mc_3");
        }
        case Panel::LiquorStock:
            // There is one try for each errand: acted_ is set even if the money is short, and the
            // next look leaves.
            if (firstTime(Errand::Stock)) {
                const std::string buy = at + "mc_1.mc_1";
                if (usable(buy) && numberIn(get(at + "mc_1.cashBoxx.txx")) <= cash() && tries("tap " + buy))
                    ++done.restocked;
                return true;
            }
            return leavePanel();
        case Panel::Promotions: return promote();
        case Panel::Roster: return hireStaff();
        case Panel::StaffAtWork:
            if (errand_ == Errand::Hire && !acted_) return tries("tap " + at + "mc_1");
            return leavePanel();
        case Panel::EmployeeCard:
            if (firstTime(Errand::Train)) return tapIfUsable(at + "mc_1") || leavePanel();
            return leavePanel();
        case Panel::LevelUp:
            if (errand_ == Errand::Train && spare() >= numberIn(get(at + "cashBoxx_2.txx")) &&
                tapIfUsable(at + "mc_2")) {
                ++done.trained;
                return true;
            }
            return tapIfUsable(at + "mc_1");
        case Panel::Construction: return build();
        case Panel::ObjectUpgrade:
        case Panel::ExteriorUpgrade:
            // firstTime comes first, so a price out of reach uses up the try and build then leaves
            // as well. A purchase clears acted_ again, and builds_ limits how often that happens.
            if (firstTime(Errand::Build) && spare() >= numberIn(get(at + "cashBoxx_2.txx")) &&
                tapIfUsable(at + "mc_2")) {
                ++done.built;
                ++builds_;
                acted_ = false;
                return true;
            }
            return leavePanel();
        case Panel::UpgradeTimer: return tapIfUsable(at + "mc_1");
        case Panel::RatingOffer:
        case Panel::AchievementDone: return tapIfUsable(at + "mc_1") || leavePanel();
        case Panel::Seizure: return tries("tap " + at + "mc_1");
        case Panel::GameMenu: return tapIfUsable(at + "mc_1");
        // Nothing is pressed in these panels; the look counts as used until the limit of 60 in act
        // makes the player leave.
        case Panel::NotorietyGain:
        case Panel::Billboard:
        case Panel::BestClub: return true;
        default: return leavePanel();
    }
}

bool WholeGamePlayer::promote() {
    const std::string at = panelPath(static_cast<int>(Panel::Promotions));
    // A booking ends the errand at once, so None is admitted too: a panel that stays open can take
    // another booking on a later look.
    if (errand_ == Errand::Promote || errand_ == Errand::None) {
        for (int promotion = 4; promotion >= 1; --promotion) {
            const std::string card = at + "mc_" + std::to_string(promotion);
            const double price = number("cost.marketingAds_" + std::to_string(promotion));
            // The gates fall as the promotions rise: rank 12 opens 1 to 3, whose gates are 19, 16
            // and 13, but not 4 with its gate of 10.
            const bool open = rank() <= promotionGates[promotion] && !showsWithin(card, "activatedBoxx");
            // Promotions bring few guests to a club that earns while its owner is away: the player tries
            // each once, and books the celebrity with the DJ for a night of both.
            const bool tried = number("userVars.promoDid_" + std::to_string(promotion)) == 2;
            // Promotion 4 is repeated only if the money covers promotion 3 as well: prices of 300
            // and 200 need 500 to spare. Once 4 is active, 3 is wanted in its turn.
            const bool nightOfBoth = (promotion == 4 && !showsWithin(at + "mc_3", "activatedBoxx") &&
                                      spare() >= price + number("cost.marketingAds_3")) ||
                                     (promotion == 3 && showsWithin(at + "mc_4", "activatedBoxx"));
            const bool wanted = !tutorialDone() || !tried || nightOfBoth;
            // During the tutorial the full cash counts, as spare() could hold back a promotion
            // that the cash covers.
            const bool affordable = tutorialDone() ? spare() >= price : cash() >= price;
            if (open && wanted && affordable && tries("tap " + card)) {
                ++done.promotions;
                finishErrand();
                return true;
            }
        }
    }
    return leavePanel();
}

bool WholeGamePlayer::hireStaff() {
    const std::string at = panelPath(static_cast<int>(Panel::Roster));
    if (errand_ != Errand::Hire || acted_) {
        if (shows(at + "boxx_1")) return tries("tap " + at + "mc_0");
        return leavePanel();
    }
    if (shows(at + "boxx_1")) {
        // The candidates: hires the one shown if the player can pay for it.
        acted_ = true;
        const bool affordable = numberIn(get(at + "boxx_1.cashBoxx.txx")) <= spare();
        if (affordable && tapIfUsable(at + "boxx_1.mc_3")) ++done.hired;
        return true;
    }
    for (int type = 1; type <= 4; ++type) {
        int hired = 0;
        int empty = 0;
        for (int slot = 1; slot <= 8; ++slot) {
            // `empty` keeps the first slot that does not read 2: slots that begin 2, 2, 0 give 3,
            // and later gaps do not change it.
            if (number("userVars.staff_" + std::to_string(type) + "_" + std::to_string(slot)) == 2)
                ++hired;
            else if (empty == 0)
                empty = slot;
        }
        if (hired >= (type == 1 ? strippersWanted : othersWanted) || empty == 0) continue;
        // Only switches the tab on this look; the row is tapped on a later one, when staffTypee
        // has the wanted type.
        if (number("staffTypee") != type) return tries("tap " + at + "mc_" + std::to_string(type));
        const std::string row = at + "boxx_2.mc_" + std::to_string(empty) + ".mc_2";
        if (tapIfUsable(row)) return true;
        // The row cannot be pressed where it stands, so the list is dragged up by 120 and the next
        // look tries again.
        drag(0, -120);
        return true;
    }
    acted_ = true;
    return leavePanel();
}

bool WholeGamePlayer::trainSomeone() {
    if (trainee_ == 0) {
        for (int employee = 2; employee <= 13; ++employee) {
            const std::string path = "cnt.c_" + std::to_string(employee);
            if (get(path + ".visible") != "1" || underABubble(path)) continue;
            if (tries("tap " + path)) {
                trainee_ = employee;
                return true;
            }
        }
        // No one can be tapped in this view. trainee_ stays 0, so the next look searches again
        // after the drag.
        dragToward(number("cnt.x") + number("cnt.dancefloor.x"),
                   number("cnt.y") + number("cnt.dancefloor.y"));
        return false;
    }
    // Second half of the errand, on a later look: if someone else is selected, or the button
    // cannot be pressed, the errand ends and waits for its next turn.
    if (number("persoOn") == trainee_ && tapIfUsable("interr.gameplay.persoOn.mc_3")) return true;
    finishErrand();
    return false;
}

bool WholeGamePlayer::build() {
    const std::string at = panelPath(static_cast<int>(Panel::Construction));
    constexpr int mostAtOnce = 5;
    if (errand_ != Errand::Build || acted_ || builds_ >= mostAtOnce) return leavePanel();
    // The cheapest thing that the player can pay for and that is not being built already.
    constexpr std::array<std::string_view, 18> prices{
        "table", "table", "table", "table",  "table", "table",         "table",  "table",  "dancefloor",
        "bar",   "bar",   "cabin", "locker", "safe",  "dressingtable", "urinal", "facade", "parking"};
    int wanted = 0;
    // Serves as the budget and as the best price so far: with 1000 to spare and prices of 1200,
    // 800 and 600, row 1 is skipped, row 2 is taken and row 3 replaces it. On equal prices the
    // later row wins.
    double cheapest = spare();
    for (int row = 1; row <= std::ssize(items); ++row) {
        const std::string item(items[row - 1]);
        const double level = number("userVars." + item);
        // The base price times the present level: a base of 500 at level 2 costs 1000.
        const double price = number("cost." + std::string(prices[row - 1])) * level;
        // A level or price without a value makes `price` NaN, and !(price <= cheapest) skips such
        // a row, where price > cheapest would let it through.
        if (level >= 3 || number("userVars." + item + "_UpTimer") > 0 || !(price <= cheapest)) continue;
        wanted = row;
        cheapest = price;
    }
    if (wanted == 0) return leavePanel();
    const stage::Node* marker = driver().game().find(at + "ob_" + std::to_string(wanted)).node;
    if (marker == nullptr) return leavePanel();
    const stage::Point on = marker->toStage();
    if (on.x > 60 && on.x < 740 && on.y > 110 && on.y < 440)
        return tries("tap " + std::to_string(on.x) + " " + std::to_string(on.y));
    // dragToward returns true, which keeps act from leaving the panel, and the next look finds the
    // marker nearer the middle.
    return dragToward(on.x, on.y);
}

}  // namespace velmora::testing
