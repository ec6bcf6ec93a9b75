// The steps of the first evening: hiring, the first orders, the office and the ranking, the first
// promotion, training, construction, the liquor stock and the bills.
#include "club/characters/kind.h"
#include "club/characters/routes.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"
#include "interface/tutorial/tutorial_steps.h"
#include "texts/upper_case.h"

namespace velmora::interface {
namespace {

using club::Action;
using shell::Panel;
using shell::SceneId;
using texts::Line;
using texts::Text;

// Shared by the two office steps and the lesson on the bills, which all begin at this prop.
constexpr SceneId office{SceneId::Office};
/// Where the pointer stands over a prop, from the prop's origin.
constexpr double overPropX = 25;
constexpr double overPropY = 50;
constexpr double overHead = -50;

// Several stades wait for this, so that a pointer or a new message doesn't come up while someone
// still speaks.
bool dialogueClosed(const GameRoot& root) {
    return root.dialOn == Line::None;
}

// Gives null when no page is open, when the page has no child of that name, or when the child
// isn't a button. Callers must check.
widgets::Button* panelButton(const GameRoot& root, std::string_view name) {
    widgets::Page* page = club::interr(root).panell.page();
    return page != nullptr ? dynamic_cast<widgets::Button*>(page->child(name)) : nullptr;
}

void flashPanelButton(const GameRoot& root, std::string_view name) {
    if (widgets::Button* button = panelButton(root, name)) button->flashing = true;
}

// Dereferences the pointer without a check, so the selection box must exist by the time a step
// asks for it.
club::SelectionBox& selectionBox(const GameRoot& root) {
    return *club::interr(root).gameplay.persoOn;
}

// Follows the boss to the office, has the player hire one of each kind and ends with a look at the
// first dancer. The stade only ever rises, from 1 to 10. The blocks are separate ifs in rising
// order, so one call can pass through several of them when their conditions already hold.
class HiringStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    static constexpr SceneId boss = SceneId::character(club::bossSlot);
    static constexpr int firstDancer = club::stripperSlots.front();
    /// Long enough that the boss, once in the office, stays there while the roster is filled.
    static constexpr double holdInOffice = 1000;

    // Called again at each update from stade 3 to 9, which renews the time however long the player
    // takes over the hiring. Stade 9 sets it to 0 to let the boss go.
    void hold() const { slot(club::bossSlot).moveTimer = holdInOffice; }
    bool hired(shell::StaffType type) const { return userVars().hired({type, 1}); }

    void advance(StepVars& vars) override {
        if (vars.stade == 1) {
            cameraOn(boss);
            if (runOut(vars)) {
                club::dialGo(root(), Line::TutorialNewClub);
                vars.timer = 60;
                vars.stade = 2;
            }
        }
        if (vars.stade == 2) {
            cameraOn(boss);
            if (runOut(vars)) {
                // The boss is sent off before the camera is freed; from the next stade on, hold()
                // keeps him where he went.
                slot(club::bossSlot).zoneForceGo = club::Zone::Office;
                cameraFree();
                vars.stade = 3;
            }
        }
        if (vars.stade == 3) {
            hold();
            // The pointer to the binder waits until the opening dialogue has been closed.
            if (dialogueClosed(root())) {
                cue()->visible = true;
                userVars()[key::newStaffTimer] = 0;
                pointAt({SceneId::Binder}, 30, 30);
                vars.stade = 4;
            }
        }
        if (vars.stade == 4) {
            hold();
            if (dialogueClosed(root()) && slotShows(Panel::Roster)) {
                cue()->visible = false;
                setEntry(3);
                vars.stade = 5;
            }
        }
        // One hire of each kind, in the order in which the roster unlocks its tabs.
        for (int type = 1; type <= 4; ++type) {
            // Stade 5 waits for type 1 and stade 8 for type 4. A hire sets the stade that the next
            // turn of the loop looks for, so kinds hired already are passed over in one call. The
            // message entries run alongside, from 4 to 7.
            if (vars.stade != 4 + type) continue;
            cameraOn(boss);
            hold();
            if (hired(static_cast<shell::StaffType>(type))) {
                setEntry(3 + type);
                vars.stade = 5 + type;
            }
        }
        if (vars.stade == 9) {
            hold();
            // Waits for the roster to be closed and for the dancer to have arrived, as the camera
            // turns to her next.
            if (slotShows(Panel::Hud) && slot(firstDancer).present()) {
                cameraOn(SceneId::character(firstDancer));
                club::dialGo(root(), Line::TutorialClubOpens);
                slot(club::bossSlot).moveTimer = 0;
                vars.timer = 330;
                hidePointer();
                vars.stade = 10;
            }
        }
        if (vars.stade == 10) {
            // Falls by one per update, and by two once the dialogue is closed and she is dressed:
            // 330 then takes 165 updates.
            vars.timer -= 1;
            cameraOn(SceneId::character(firstDancer));
            // Faster once she is dressed and the boss has had his say.
            if (dialogueClosed(root()) && slot(firstDancer).stadeSuit) {
                if (vars.timer > 0) vars.timer -= 1;
                // Tested only inside the condition, so the step can't end before she is dressed
                // and the dialogue closed, even if the timer has long passed zero.
                if (vars.timer <= 0) {
                    cameraOn(SceneId::character(club::clientSlots.front()));
                    end();
                }
            }
        }
    }
};

// Teaches two orders in turn: a dancer to the pole, then a barmaid to the bar. Each is shown with
// a pointer, which goes when one of that kind is selected, and a message, which goes when one of
// them does the work.
class FirstOrdersStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    static constexpr int firstBarmaid = club::barmaidSlots.front();

    // Before stade 3 nobody has been chosen, and 0 stands for no one. From then on the step hangs
    // on the chosen dancer.
    int abortsFor(const StepVars& vars) const override { return vars.stade >= 3 ? vars.who : 0; }

    bool anyDoes(club::Slots slots, Action action) const {
        return std::ranges::any_of(slots, [&](int number) { return slot(number).does(action); });
    }

    void advance(StepVars& vars) override {
        if (vars.stade == 1 && runOut(vars)) vars.stade = 2;
        if (vars.stade == 2) {
            // Not one who walks out already, worn out: the step would stop again at once.
            for (int dancer : club::stripperSlots) {
                // The loop doesn't stop at the first match, so the last suitable dancer is taken.
                // With none suitable, who stays 0 and the search is repeated at the next update.
                if (slot(dancer).present() && slot(dancer).energy > 0) vars.who = dancer;
            }
            if (vars.who != 0) {
                msg().visible = true;
                pointAt(SceneId::character(vars.who), overHead);
                vars.stade = 3;
            }
        }
        // Selecting any dancer counts, not just the one pointed at, and the same goes for the
        // barmaids below.
        if (vars.stade == 3 && std::ranges::count(club::stripperSlots, root().persoOn) > 0) {
            hidePointer();
            vars.stade = 4;
        }
        if (vars.stade == 4 && anyDoes(club::stripperSlots, Action::PoleDance)) {
            vars.timer = 120;
            hideMessage();
            vars.stade = 5;
        }
        if (vars.stade == 5 && runOut(vars)) {
            say(Text::TutorialSendBarmaid);
            pointAt(SceneId::character(firstBarmaid), overHead);
            // The count goes from 5 straight to 7; no block here waits for 6.
            vars.stade = 7;
        }
        if (vars.stade == 7 && std::ranges::count(club::barmaidSlots, root().persoOn) > 0) {
            hidePointer();
            vars.stade = 8;
        }
        if (vars.stade == 8 && anyDoes(club::barmaidSlots, Action::ServeAtBar)) {
            // The test above has just found a barmaid serving, so the loop is sure to set a
            // number. With several at work, the camera takes the last.
            int serving = 0;
            for (int barmaid : club::barmaidSlots) {
                if (slot(barmaid).does(Action::ServeAtBar)) serving = barmaid;
            }
            cameraOn(SceneId::character(serving));
            hideMessage();
            end();
        }
    }
};

/// The steps that lead through the office: to the ranking (step 4) and to the first promotion (step 5).
class OfficeStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    // Both lessons share the way into the office and part at stade 3: the ranking ends as soon as
    // the list of clubs opens, the promotion goes on through three more stades.
    void advance(StepVars& vars) override {
        const bool ranking = step() == 4;
        if (vars.stade == 1 && runOut(vars)) {
            setEntry(3);
            pointAt(office, overPropX, overPropY);
            ranking ? say(Text::TutorialMainObjective, Text::TutorialBecomeBest) : say(Text::TutorialPromote);
            vars.stade = 2;
        }
        if (vars.stade == 2 && slotShows(Panel::Office)) {
            setEntry(4);
            hidePointer();
            hideMessage();
            if (ranking) msg2().show(upper(Text::TutorialCheckRank));
            vars.stade = 3;
        }
        if (ranking) {
            if (vars.stade == 3 && slotShows(Panel::TopClubs)) {
                msg2().visible = false;
                end();
            }
            // Keeps the ranking lesson out of the promotion's stades below, which use the same
            // numbers.
            return;
        }
        // The panels must be seen in this order: promotions, then the gain in notoriety, then the
        // plain view with no dialogue open. Just closing the promotions without a gain leaves the
        // step waiting at stade 4.
        if (vars.stade == 3 && slotShows(Panel::Promotions)) vars.stade = 4;
        if (vars.stade == 4 && slotShows(Panel::NotorietyGain)) vars.stade = 5;
        if (vars.stade == 5 && slotShows(Panel::Hud) && dialogueClosed(root())) {
            vars.timer = 150;
            say(Text::TutorialMoreClients);
            vars.stade = 6;
        }
        if (vars.stade == 6 && runOut(vars)) end();
    }
};

// Leads from an employee through the card and the level-up panel to a running training. Unlike the
// other steps here it can go backwards: closing a panel early returns it to a former stade, so the
// player can't get stranded halfway.
class TrainingStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    /// Forty-five seconds of work left.
    static constexpr double rested = 1350;
    static constexpr double overHeadOf = -40;

    // Nobody is chosen until search() has set stade 2, so before that no one's absence matters.
    int abortsFor(const StepVars& vars) const override { return vars.stade >= 2 ? vars.who : 0; }

    void search(StepVars& vars) {
        const auto found = std::ranges::find_if(club::employeeSlots, [&](int number) {
            return slot(number).present() && slot(number).energy >= rested;
        });
        // Nobody rested is at hand: the stade stays 1 and a later update searches again.
        if (found == club::employeeSlots.end()) return;
        vars.who = *found;
        // A level of 2 or more skips the lesson. Stade 7 with a timer of 0 goes directly to the
        // closing block, which also tidies up the buttons.
        if (slot(vars.who).lvl >= 2) {
            // Trained already: nothing to teach with this one.
            vars.timer = 0;
            hidePointer();
            cameraFree();
            vars.stade = 7;
            return;
        }
        setEntry(3);
        say(Text::TutorialUpgradeStaff, Text::TutorialStaffBenefit);
        vars.stade = 2;
    }

    void advance(StepVars& vars) override {
        // runOut stands first, so it is called whatever the screen shows. The search itself waits
        // for the plain view, an unpaused game and no one selected.
        if (vars.stade == 1 && runOut(vars) && slotShows(Panel::Hud) && !root().pausedd &&
            root().persoOn == 0) {
            search(vars);
        }
        if (vars.stade == 2) {
            const SceneId employee = SceneId::character(vars.who);
            cameraOn(employee);
            // Set at each update while this stade lasts, so that the pointer keeps up with the
            // employee. The height is added because figures differ in size.
            pointAt(employee, 0, overHeadOf + slot(vars.who).high);
            if (root().persoOn == vars.who) {
                hidePointer();
                selectionBox(root()).button(3).flashing = true;
                vars.stade = 3;
            }
        }
        // A selection lost before the card is opened, to a dialogue or a tap elsewhere, would leave the
        // message with nothing to point at: the pointer comes back to the employee.
        if (vars.stade == 3 && slotShows(Panel::Hud) && root().persoOn != vars.who) vars.stade = 2;
        if (vars.stade == 3 && slotShows(Panel::EmployeeCard)) {
            setEntry(4);
            hideMessage();
            vars.stade = 4;
        }
        if (vars.stade == 4) {
            // The button is looked up by name each time, since the page in the slot can be
            // replaced between updates.
            if (slotShows(Panel::EmployeeCard)) flashPanelButton(root(), "mc_1");
            if (slotShows(Panel::Hud)) {
                // The player closed the card without going on. After a short wait the search
                // starts afresh and may find someone else.
                vars.timer = 5;
                vars.stade = 1;
            } else if (slotShows(Panel::LevelUp)) {
                vars.stade = 5;
            }
        }
        if (vars.stade == 5) {
            if (slotShows(Panel::LevelUp)) flashPanelButton(root(), "mc_2");
            if (slotShows(Panel::EmployeeCard)) {
                // Back on the card, the next update passes through stade 3 to 4 again, and the
                // card's button flashes once more.
                vars.stade = 3;
            } else if (slotShows(Panel::UpgradeTimer)) {
                vars.stade = 6;
            }
        }
        // The praise waits until the timer panel has been closed and the plain view is back.
        if (vars.stade == 6 && slotShows(Panel::Hud)) {
            vars.timer = 150;
            vars.namee = texts::upperCase(slot(vars.who).persoName);
            sayText(upper(Text::TutorialGreat) + "\n" + vars.namee + " " + upper(Text::TutorialWillLevelUp));
            vars.stade = 7;
        }
        if (vars.stade == 7 && runOut(vars)) {
            // The flashing set at stade 2 would otherwise go on after the step has ended.
            for (int button = 1; button <= 3; ++button) selectionBox(root()).button(button).flashing = false;
            end();
        }
    }
};

/// Points at a prop and waits for the panel that it opens: construction (step 7), the liquor stock (8) and
/// the bills (9, which passes through the office first).
class PropStep final : public TutorialStep {
public:
    // What one lesson needs. With no further panel named in `then`, the step ends as soon as the
    // prop's own panel opens.
    struct Lesson {
        SceneId prop;
        Text first;
        Text second;
        Panel opens;
        /// The panel that ends the step, if it is not the one the prop opens.
        Panel then = Panel::None;
        /// Both texts on one line, the second behind an arrow.
        bool oneLine = false;
    };

    PropStep(GameRoot& root, const StepLook& look, const Lesson& lesson)
        : TutorialStep(root, look), lesson_(lesson) {}

private:
    void advance(StepVars& vars) override {
        if (vars.stade == 1 && runOut(vars)) {
            lesson_.oneLine ? sayText(upper(lesson_.first) + " >   " + upper(lesson_.second))
                            : say(lesson_.first, lesson_.second);
            pointAt(lesson_.prop, overPropX, overPropY);
            // Clears the selection before the camera turns to the prop.
            root().persoOn = 0;
            cameraOn(lesson_.prop);
            setEntry(3);
            vars.stade = 2;
        }
        if (vars.stade == 2 && slotShows(lesson_.opens)) {
            if (lesson_.then != Panel::None) hideMessage();
            hidePointer();
            cameraFree();
            // Lessons of one panel end here, so stade 3 is reached only when a second panel is
            // named.
            if (lesson_.then == Panel::None) return end();
            vars.stade = 3;
        }
        if (vars.stade == 3 && slotShows(lesson_.then)) end();
    }

    Lesson lesson_;
};

}  // namespace

// Makes the step that belongs to the look's number, from 2 to 9. Steps 4 and 5 share a class,
// which asks for its own number to tell them apart.
std::unique_ptr<TutorialStep> makeFirstEveningStep(GameRoot& root, const StepLook& look) {
    using Lesson = PropStep::Lesson;
    switch (look.step) {
        case 2: return std::make_unique<HiringStep>(root, look);
        case 3: return std::make_unique<FirstOrdersStep>(root, look);
        case 4:
        case 5: return std::make_unique<OfficeStep>(root, look);
        case 6: return std::make_unique<TrainingStep>(root, look);
        case 7:
            return std::make_unique<PropStep>(root, look,
                                              Lesson{{SceneId::Construction},
                                                     Text::UpgradeClub,
                                                     Text::TutorialClubBenefit,
                                                     Panel::Construction});
        case 8:
            return std::make_unique<PropStep>(
                root, look,
                Lesson{
                    {SceneId::Fridge}, Text::TutorialNoLiquor, Text::TutorialFillFridge, Panel::LiquorStock});
        case 9:
            // The bills take two panels: the office opens first and the step ends on the bills.
            // The last argument puts both texts on one line.
            return std::make_unique<PropStep>(
                root, look,
                Lesson{office, Text::TutorialPayBills, Text::TutorialBillsReason, Panel::Office, Panel::Bills,
                       true});
        // Any other number gives null, so the caller has to check before using the result.
        default: return nullptr;
    }
}

}  // namespace velmora::interface
