// The steps that explain the club's chores and incidents as they first come up: the safe's cash, a dirty
// table, pee on the floor, a fight, the police, a harasser, and employees waiting for orders or done.
#include "club/characters/kind.h"
#include "club/overlay/interface_layer.h"
#include "interface/tutorial/tutorial_steps.h"

namespace velmora::interface {
namespace {

using club::Action;
using shell::Panel;
using shell::SceneId;
using texts::Text;

/// Where the police notice stands on the screen.
constexpr stage::Point noticeCentre{400, 240};
/// How long an incident's message stays, in frames.
constexpr double incidentMessage = 150;
constexpr double staffMessage = 120;

class SafeStep final : public TutorialStep {
public:
    using TutorialStep::TutorialStep;

private:
    void advance(StepVars& vars) override {
        if (vars.stade == 1 && runOut(vars)) {
            setEntry(3);
            pointAt({SceneId::Safe}, 25, 50);
            say(Text::TutorialCollectCash);
            vars.stade = 2;
        }
        if (vars.stade == 2 && slotShows(Panel::Safe)) {
            setEntry(4);
            hidePointer();
            hideMessage();
            vars.stade = 3;
        }
        // Closing the safe without collecting leaves the step here, until the next collection.
        if (vars.stade == 3 && userVars()[key::safeCash] <= 0) end();
    }
};

/// Shows a message about an incident for a while, once the step has found where it happens. What the step
/// looks for, and what it aims the camera at, are its own.
class IncidentStep : public TutorialStep {
public:
    IncidentStep(GameRoot& root, const StepLook& look, Text text, bool waits)
        : TutorialStep(root, look), text_(text), waits_(waits) {}

protected:
    /// What the camera is to follow; the empty name while nothing is found yet, which keeps the step looking.
    virtual SceneId find(StepVars& vars) = 0;
    virtual void finish() {}

private:
    void advance(StepVars& vars) override {
        if (vars.stade == 1 && runOut(vars)) {
            if (const SceneId found = find(vars)) {
                cameraOn(found);
                vars.timer = incidentMessage;
                say(text_);
                if (waits_) setEntry(3);
                vars.stade = 2;
            }
        }
        if (vars.stade == 2 && runOut(vars)) {
            finish();
            end();
        }
    }

    Text text_;
    /// Whether the HUD bar stays hidden while the message shows.
    bool waits_;
};

class DirtyTableStep final : public IncidentStep {
public:
    DirtyTableStep(GameRoot& root, const StepLook& look)
        : IncidentStep(root, look, Text::TutorialDirtyTable, false) {}

private:
    SceneId find(StepVars& vars) override {
        for (int table : oneTo(shell::tableCount)) {
            if (userVars()[key::tableBeers(table)] >= 4) vars.tablee = table;
        }
        if (vars.tablee == 0) return {};
        root().arrow = SceneId::object(vars.tablee);
        return SceneId::object(vars.tablee);
    }
    void finish() override { hidePointer(); }
};

class PuddleStep final : public IncidentStep {
public:
    PuddleStep(GameRoot& root, const StepLook& look)
        : IncidentStep(root, look, Text::TutorialDirtyFloor, false) {}

private:
    /// The toilets' urinal prop.
    SceneId find(StepVars& /*vars*/) override { return SceneId::object(11); }
};

class FightStep final : public IncidentStep {
public:
    FightStep(GameRoot& root, const StepLook& look) : IncidentStep(root, look, Text::TutorialFight, true) {}

private:
    SceneId find(StepVars& vars) override {
        for (int client : club::clientSlots) {
            if (slot(client).does(Action::Fight)) vars.dude = client;
        }
        return vars.dude != 0 ? SceneId::character(vars.dude) : SceneId{};
    }
};

class HarasserStep final : public IncidentStep {
public:
    HarasserStep(GameRoot& root, const StepLook& look)
        : IncidentStep(root, look, Text::TutorialHarassment, true) {}

private:
    void start(StepVars& vars) override { vars.dude = root().clientArrassing; }
    /// Aimed at the client found at launch, even one who has left since.
    SceneId find(StepVars& vars) override { return SceneId::character(vars.dude); }
};

class PoliceStep final : public TutorialStep {
public:
    PoliceStep(GameRoot& root, const StepLook& look)
        : TutorialStep(root, look),
          police_(add<stage::Image>("police", root.art.picture("portraits/officer"),
                                    noticeCentre + TutorialMessage::noticeOfficer,
                                    TutorialMessage::noticeOfficerScale)),
          confirm_(addRoundButton("mc_1", noticeCentre + TutorialMessage::noticeConfirm, widgets::Tone::Green,
                                  widgets::Icon::None, 72)) {
        police_.visible = false;
        confirm_.visible = false;
    }

private:
    void start(StepVars& /*vars*/) override { confirm_.setIcon(widgets::Icon::Yes); }

    void advance(StepVars& vars) override {
        if (vars.stade == 1 && runOut(vars)) {
            say(Text::TutorialPolice);
            police_.visible = confirm_.visible = true;
            root().pausedd = true;
            setEntry(3);
            vars.stade = 2;
        }
        if (vars.stade == 2 && confirm_.takePress()) {
            root().pausedd = false;
            return end();
        }
        // It keeps itself hidden whole until it shows its notice.
        visible = vars.stade >= 2;
    }

    /// While a line of dialogue is open the notice waits behind it, officer and button too, since the two
    /// would not both fit.
    void present(bool lineOpen) override {
        if (lineOpen) visible = false;
    }

    stage::Image& police_;
    widgets::Button& confirm_;
};

/// Picks out the first employee in a state that the player should notice, and keeps them selected.
class StaffStep final : public TutorialStep {
public:
    StaffStep(GameRoot& root, const StepLook& look, Text text, bool (*noticed)(const club::Character&))
        : TutorialStep(root, look), text_(text), noticed_(noticed) {}

private:
    void advance(StepVars& vars) override {
        if (vars.stade == 1 && runOut(vars)) {
            const auto found = std::ranges::find_if(club::employeeSlots, [&](int number) {
                return slot(number).present() && noticed_(slot(number));
            });
            if (found != club::employeeSlots.end()) {
                vars.who = *found;
                vars.timer = staffMessage;
                say(text_);
                cue()->visible = true;
                setEntry(3);
                vars.stade = 2;
            }
        }
        if (vars.stade == 2) {
            cameraOn(SceneId::character(vars.who));
            root().persoOn = vars.who;
            if (runOut(vars)) end();
        }
    }

    Text text_;
    bool (*noticed_)(const club::Character&);
};

}  // namespace

std::unique_ptr<TutorialStep> makeIncidentStep(GameRoot& root, const StepLook& look) {
    switch (look.step) {
        case 10: return std::make_unique<SafeStep>(root, look);
        case 11: return std::make_unique<DirtyTableStep>(root, look);
        case 12: return std::make_unique<PuddleStep>(root, look);
        case 13: return std::make_unique<FightStep>(root, look);
        case 14: return std::make_unique<PoliceStep>(root, look);
        case 15: return std::make_unique<HarasserStep>(root, look);
        case 16:
            return std::make_unique<StaffStep>(
                root, look, Text::TutorialWaitingForOrders,
                [](const club::Character& employee) { return employee.arrow().visible; });
        case 17:
            return std::make_unique<StaffStep>(
                root, look, Text::TutorialShiftDone,
                [](const club::Character& employee) { return employee.energy <= 0; });
        default: return nullptr;
    }
}

}  // namespace velmora::interface
