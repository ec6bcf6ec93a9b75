#pragma once

#include <array>
#include <optional>

#include "club/characters/character.h"
#include "club/overlay/interface_layer.h"
#include "interface/tutorial/message_place.h"
#include "interface/tutorial/tutorial_art.h"
#include "widgets/page.h"

namespace velmora::interface {

/// What sets a step's clip apart before it runs: its class, its first wait, and the cues it carries.
struct StepLook {
    int step = 0;
    std::string_view symbol;
    /// Frames from set-up to the step's first action.
    int firstTimer = 7;
    Cue cue = Cue::None;
    /// Whether it has the second message `msg2`.
    bool secondMessage = false;
};

/// The working values of a step, from its set-up until it leaves the stage.
struct StepVars {
    int stade = 1;
    /// Frames; step countdowns lose 1 a frame whatever the club's pace.
    double timer = 0;
    /// Character slots.
    int who = 0;
    int dude = 0;
    int tablee = 0;
    std::string namee;
    int index = 0;
};

/// The protocol that every tutorial step follows: it sets itself up on its second frame, tests its states in
/// increasing order once a frame from then on, and steers the club only through the root's pointer, camera
/// and selection fields and its own `tuto_N` entry. A step that ends or aborts sends the tutorial clip back
/// to rest, which takes the step off the stage.
class TutorialStep : public widgets::Page {
public:
    TutorialStep(GameRoot& root, const StepLook& look);

    int step() const { return look_.step; }
    /// Null before set-up.
    const StepVars* vars() const { return allVars ? &*allVars : nullptr; }

    stage::Field field(std::string_view name) override;

    /// Runs once the club has run its frame, so that what the step shows is laid out against the dialogue
    /// box, the camera and the pointer as they will be drawn.
    static void presentLesson(GameRoot& root);

protected:
    void setUp() final;
    void update() final;

    /// What the step notes at set-up, besides its first wait.
    virtual void start(StepVars& /*vars*/) {}
    /// The step's states, tested in increasing order.
    virtual void advance(StepVars& vars) = 0;
    /// The employee whose exhaustion aborts the step, from the state on which that starts; none by default.
    virtual int abortsFor(const StepVars& /*vars*/) const { return 0; }
    /// What the step shows besides its messages and cue, which wait hidden while a line of dialogue is open.
    virtual void present(bool /*lineOpen*/) {}

    // What a step does, in the words of its tables.
    bool runOut(StepVars& vars) const { return club::runsOut(vars.timer, 1); }
    bool slotShows(shell::Panel number) const;
    club::Character& slot(int number) const;
    double& entry() const { return userVars()[key::tuto(look_.step)]; }
    void setEntry(int value) const { entry() = value; }
    void pointAt(shell::SceneId target, double adjustX, double adjustY) const;
    /// Leaves the horizontal offset as the hidden pointer left it.
    void pointAt(shell::SceneId target, double adjustY) const;
    void hidePointer() const { root().arrow = {}; }
    /// What the camera is turned to is what the message is about: it keeps clear of it.
    void cameraOn(shell::SceneId target) {
        root().camWhat = target;
        shows_ = target;
    }
    void cameraFree() const { root().camWhat = {}; }
    void say(texts::Text text);
    void say(texts::Text first, texts::Text second);
    void sayText(std::string_view text) const;
    void hideMessage() const { msg_.visible = false; }
    void end();
    void abort();

    /// The cue, if the step has one.
    Widget* cue() const { return cue_; }
    TutorialMessage& msg() const { return msg_; }
    /// Only for a step that has one.
    TutorialMessage& msg2() const { return *msg2_; }

private:
    /// A message, and where it has chosen to stand.
    struct Placed {
        TutorialMessage* message = nullptr;
        std::optional<MessagePlace> place;
        /// Whether the step showed it a frame ago, and whether it was drawn then.
        bool wasShown = false;
        bool wasDrawn = false;
        /// It came up over the club, not over a panel that covers it.
        bool aboutTheClub = false;
    };

    /// Puts each message where it covers none of what the player is asked to tap or to look at.
    void placeMessages();
    Clearance clearance() const;
    void place(Placed& placed, const Clearance& clearance, FrameMotion motion, bool lineOpen);

    std::optional<StepVars> allVars;
    StepLook look_;
    TutorialMessage& msg_;
    TutorialMessage* msg2_ = nullptr;
    Widget* cue_ = nullptr;
    std::array<Placed, 2> placed_;
    /// What the step last turned the camera to.
    shell::SceneId shows_;
};

}  // namespace velmora::interface
