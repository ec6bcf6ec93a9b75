/*
 * Turns an animation number into a clip that plays one motion of a puppet. makeAnimation finds the
 * number in a table, works out build and facing from it, and constructs the class named there. The
 * base class ties the puppet to the clip's frames, and subclasses jump between frames, make sounds
 * and strike blows. What they bring about is written into the Character, for instance shots,
 * stadeHurt or stadeDeliverBeer, and partly survives the clip that way.
 */
#include "club/scene/character_animation.h"

#include <array>

#include "club/characters/character.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/panel_slot.h"
#include "club/scene/dance_routines.h"
#include "club/scene/pictures.h"
#include "club/scene/props.h"
#include "shell/sound.h"
#include "widgets/figure/figure.h"

namespace velmora::club {
namespace {

using shell::Sfx;
using stage::Point;
using widgets::Build;
using View = widgets::Facing;
using widgets::Motion;

/// Who is animated, and how.
struct Role {
    // Held by reference, as is the character, so both must outlive any clip made from this role.
    GameRoot& root;
    Character& character;
    int number;
    Motion motion;
    Build build;
    View facing;
};

/// Marks where a blow lands: the star shows there and the camera shakes.
class BlowMarker : public stage::Clip {
public:
    // The marker itself is not drawn; it only carries the place of the last blow.
    explicit BlowMarker(const Role& role) : role_(role) { visible = false; }
    std::string symbol() const override { return "BangCal_560"; }

    void strike(Point at) {
        constexpr double shake = 8;
        const Character& striker = role_.character;
        moveTo(at);
        // The offset is mirrored with the striker, then moved by his place in the scene and by the
        // scene's own. A blow at (50, -72) by a striker with scaleX -1 at (300, 400), in a scene
        // at (-100, -200), shows at (150, 128).
        interr(role_.root)
            .gameplay.bang(Point{x * striker.scaleX, y} + striker.position() + role_.root.cnt->position());
        role_.root.shake = shake;
    }

private:
    // Refers to the role_ member of the animation that owns this marker. The role passed to that
    // animation's constructor is a temporary and would leave this dangling.
    const Role& role_;
};

/// A puppet in one motion. By itself it is a picture only; its subclasses act on their frames.
class Animation : public CharacterAnimation {
public:
    explicit Animation(const Role& role)
        : CharacterAnimation(widgets::framesOf(role.motion, role.build, role.facing)),
          role_(role),
          figure_(add<widgets::Figure>("", role.root.art, lookOf(role), role.motion, role.facing)) {
        // From here on the subclasses steer only the clip's own frames, and the puppet goes along
        // with their jumps.
        figure_.follow(*this);
        play();
    }

    std::string symbol() const override { return "Anim_" + std::to_string(role_.number); }

protected:
    Character& character() const { return role_.character; }
    shell::Random& random() const { return role_.root.random; }
    bool facesViewer() const { return role_.facing == View::Front; }
    /// Heard only while the character is in view.
    void sound(Sfx effect) const { shell::sfxGo(role_.root, effect, character().position()); }
    /// A walker's planted foot stays where it is, at whatever speed and slope the character goes; while the
    /// club stands still, the walk marks time.
    void keepPace() {
        const Character& walker = character();
        const double step = role_.root.pausedd ? 0 : role_.root.slowmotion;
        // Pace is a distance without direction, so the signs are dropped: a speedX of -3 at a
        // slowmotion of 0.5 gives 1.5.
        figure_.setPace(Point{std::abs(walker.speedX), std::abs(walker.speedY)} * step);
    }

    // A copy, because makeAnimation builds the role only for the length of the call.
    const Role role_;
    widgets::Figure& figure_;

private:
    static widgets::Look lookOf(const Role& role) {
        return {role.build, role.character.head, role.character.clothes, role.character.skin};
    }
};

class Walking : public Animation {
public:
    explicit Walking(const Role& role) : Animation(role) { keepPace(); }

protected:
    void frameScript(int frame) override {
        keepPace();
        // The feet come down on frames 5 and 12 for a bouncer seen from the front, 5 and 13 from
        // behind, and on 9 and 17 for the other builds.
        const bool heavy = role_.build == Build::Bouncer;
        const bool steps =
            heavy ? frame == 5 || frame == (facesViewer() ? 12 : 13) : frame == 9 || frame == 17;
        // Steps are silent while a panel has taken the place of the HUD.
        if (steps && hudShown(role_.root)) sound(role_.build == Build::Woman ? Sfx::WomanStep : Sfx::ManStep);
    }
};

// Strings the stretches of a pole dance together at random. Frame 1 belongs to no routine: a
// routine's last frame jumps there, and its script picks the next one. The pole goes to index 0,
// behind the puppet.
class Dancing : public Animation {
public:
    explicit Dancing(const Role& role) : Animation(role), dance_(danceFacing(role.facing)) {
        setIndex(add<DancePole>("", role.root), 0);
        chooseRoutine();
    }

protected:
    void frameScript(int frame) override {
        if (frame == 1) return chooseRoutine();
        if (std::ranges::count(dance_.routines, frame, &Dance::Routine::last) > 0) return gotoAndPlay(1);
        // A reference, so that the countdown is kept in the character from frame to frame.
        double& shots = character().shots;
        for (const Dance::Repeat& repeat : dance_.repeats) {
            if (frame == repeat.countedAt) shots = random().within(repeat.fewest, repeat.most);
            // The count falls at the end of a pass and need not be whole. In the front dance, 3.5
            // drawn on frame 105 plays frames 106 to 120 four times, leaving 2.5, 1.5, 0.5 and
            // then -0.5. However low the draw, the stretch is played once.
            if (frame == repeat.last && --shots > 0) return gotoAndPlay(repeat.first);
        }
    }

private:
    void chooseRoutine() {
        constexpr double framesOnOneSide = 150;
        // Checked only when a routine is chosen, so an expired timer turns the dancer between
        // routines and not in the middle of one.
        if (character().stadeDanceSideTimer <= 0) {
            character().stadeDanceSideTimer = framesOnOneSide;
            character().back = !character().back;
        }
        const int routine = random().between(1, static_cast<int>(dance_.routines.size()));
        // Holds the routine's number until the first countedAt frame draws a repeat count over it.
        character().shots = routine;
        gotoAndPlay(dance_.routines[static_cast<std::size_t>(routine - 1)].first);
    }

    const Dance& dance_;
};

// Holds two performances in one clip: the plain serving up to frame 40 and the trick from 41 to
// the end. Each reports its bottle through stadeDeliverBeer on the way.
class Serving : public Animation {
public:
    explicit Serving(const Role& role) : Animation(role) {
        // Taking the flag also clears it, so one request gives one trick even if the clip is made
        // anew.
        if (std::exchange(character().stadeBarTrick, false)) gotoAndPlay(trickStart);
    }

protected:
    void frameScript(int frame) override {
        if (frame == handOver) character().stadeDeliverBeer = Delivery::BottleReady;
        if (frame == (facesViewer() ? 123 : 120)) character().stadeDeliverBeer = Delivery::TrickBottleReady;
        // Stopping on frame 40 keeps a plain serving from running on into the trick. Both endings
        // zero actionTimer.
        if (frame == trickStart - 1 || frame == frames()) {
            character().actionTimer = 0;
            stop();
        }
    }

private:
    static constexpr int handOver = 35;
    static constexpr int trickStart = 41;
};

class Fighting : public Animation {
public:
    // The marker is given the member role_, not the parameter, as it keeps a reference.
    explicit Fighting(const Role& role) : Animation(role), blow_(add<BlowMarker>("", role_)) { squareUp(); }

protected:
    void frameScript(int frame) override {
        if (frame == 1) return squareUp();
        // The stance ends here, and one of the four moves follows with equal chance of being drawn
        // from indexes 0 to 3.
        if (frame == choice)
            return gotoAndPlay(moves[static_cast<std::size_t>(random().between(0, 3))].first);
        // Without this jump a move would run on into the one stored after it. Frame 1 then squares
        // up again.
        if (std::ranges::count(moves, frame, &Move::last) > 0) return gotoAndPlay(1);
        if (frame == shout) shell::sfxGo(role_.root, Sfx::FightShout);
        // Frame 65 lies in the haymaker, 96 and 97 in the kick; the jab and the duck land no blow.
        if (frame == punch || frame == (facesViewer() ? 97 : 96)) {
            sound(Sfx::Punch);
            // Seen from the front, the punch lands at -72 and the kick at -42; from behind, at
            // -108 and -78.
            blow_.strike({50, (frame == punch ? -90.0 : -60.0) + (facesViewer() ? 18 : -18)});
        }
    }

private:
    struct Move {
        int first;
        int last;
    };
    /// The jab, the duck, the haymaker and the kick.
    static constexpr std::array<Move, 4> moves{{{26, 37}, {38, 50}, {51, 82}, {83, 110}}};
    static constexpr int choice = 25;
    static constexpr int shout = 61;
    static constexpr int punch = 65;

    // Starting anywhere from frame 2 to 22 makes the wait before the choice on frame 25 vary from
    // 23 frames down to 3.
    void squareUp() { gotoAndPlay(random().between(2, 22)); }

    BlowMarker& blow_;
};

// Frames up to 60 end in recovery, which clears stadeHurt; the frames after it are for a character
// knocked out and end by setting clearGo. Both parts stop on their last frame, so the first does
// not run into the second.
class Hurt : public Animation {
public:
    explicit Hurt(const Role& role) : Animation(role) {
        if (character().stadeHurt == Injury::KnockedOut) gotoAndPlay(recovered + 1);
    }

protected:
    void frameScript(int frame) override {
        if (frame == recovered) character().stadeHurt = Injury::None;
        if (frame == frames()) character().clearGo = true;
        if (frame == recovered || frame == frames()) stop();
    }

private:
    static constexpr int recovered = 60;
};

class Slapping : public Animation {
public:
    explicit Slapping(const Role& role) : Animation(role), blow_(add<BlowMarker>("", role_)) {}

protected:
    void frameScript(int frame) override {
        if (frame == frames()) stop();
        // The other frames are silent; sound, star and shake all belong to the moment of contact.
        if (frame != contact) return;
        sound(Sfx::Slap);
        blow_.strike({58, -112});
    }

private:
    static constexpr int contact = 19;

    BlowMarker& blow_;
};

class ClearingTable : public Animation {
public:
    using Animation::Animation;

protected:
    void frameScript(int frame) override {
        if (frame == 8 || frame == 23) sound(Sfx::TableCleared);
    }
};

class Mopping : public Animation {
public:
    // The sound is made once for each clip, not on each round of the mopping.
    explicit Mopping(const Role& role) : Animation(role) { sound(Sfx::Mop); }

protected:
    void frameScript(int frame) override {
        if (frame == frames()) gotoAndPlay(2);
    }
};

class AtUrinal : public Animation {
public:
    // Sounds when the clip is made, and the frame script repeats it whenever the loop comes back
    // to frame 1.
    explicit AtUrinal(const Role& role) : Animation(role) { sound(Sfx::UrinalStart); }

protected:
    void frameScript(int frame) override {
        if (frame == 1) sound(Sfx::UrinalStart);
    }
};

/// Says what a busboy carries: a crate on frame 1, the trash on frame 2. The puppet draws it, in his hands.
class CarriedLoad : public stage::Clip {
public:
    static constexpr int trash = 2;

    explicit CarriedLoad(const Character& carrier) : Clip(trash) {
        if (carrier.action == Action::EmptyTrash) gotoAndStop(trash);
    }
    std::string symbol() const override { return "Symbol259_551"; }
};

class Carrying : public Animation {
public:
    explicit Carrying(const Role& role) : Animation(role) {
        const auto& load = add<CarriedLoad>("", role.character);
        // The table lists the crate motion for both loads, so the trash is put in here. The load
        // is read once, at construction; a later change of action does not alter this clip.
        if (load.frame() == CarriedLoad::trash) figure_.perform(Motion::CarryTrash, role.facing);
        keepPace();
    }

protected:
    void frameScript(int /*frame*/) override { keepPace(); }
};

/// The table hides the chair of a seat that is taken, so the sitter brings his own.
class Seated : public Animation {
public:
    explicit Seated(const Role& role)
        : Animation(role),
          chair_(addFurniture("boxx_1", facesViewer() ? "chair_front" : "chair_away")),
          backrest_(facesViewer() ? nullptr : &addFurniture("boxx_2", "chair_back")),
          head_(add<stage::Clip>("head", headTurns)) {
        // The chair goes behind the puppet. The backrest, needed only when the sitter is seen from
        // behind, was added after the puppet and so covers him.
        setIndex(chair_, 0);
    }

    void showSeated(int tableLevel, int headTurn) override {
        chair_.gotoAndStop(tableLevel);
        if (backrest_ != nullptr) backrest_->gotoAndStop(tableLevel);
        // The head clip has no picture of its own and only records the turn. Turn 3, for example,
        // gives the figure View::Back over the shoulder, and turn 2 View::Front without it.
        head_.gotoAndStop(headTurn);
        // Odd turns look away from the viewer; the last two, back over the shoulder.
        figure_.turnHead(headTurn % 2 == 0 ? View::Front : View::Back, headTurn > 2);
    }

private:
    static constexpr int headTurns = 4;

    stage::Clip& addFurniture(std::string name, std::string_view stem) {
        return add<stage::PictureClip>(std::move(name), clubPictures(role_.root.art, stem));
    }

    stage::Clip& chair_;
    stage::Clip* backrest_;
    stage::Clip& head_;
};

template <class T>
std::unique_ptr<CharacterAnimation> make(const Role& role) {
    return std::make_unique<T>(role);
}

struct Entry {
    // Unused places are 0. They match nothing, since makeAnimation turns away numbers up to 20
    // before it searches.
    std::array<int, 6> numbers;
    Motion motion;
    std::unique_ptr<CharacterAnimation> (*make)(const Role&);
};

constexpr std::array<Entry, 15> animations{{
    {{21, 41, 61, 81, 101, 121}, Motion::Stand, make<Animation>},
    {{22, 42, 62, 82, 102, 122}, Motion::Walk, make<Walking>},
    {{23, 43}, Motion::PoleDance, make<Dancing>},
    {{24, 44}, Motion::Serve, make<Serving>},
    {{92, 94}, Motion::Slap, make<Slapping>},
    {{105}, Motion::ClearTable, make<ClearingTable>},
    {{126}, Motion::Mop, make<Mopping>},
    {{107, 127}, Motion::CarryCrate, make<Carrying>},
    {{108, 128}, Motion::Harass, make<Animation>},
    {{109, 129}, Motion::Fight, make<Fighting>},
    {{110}, Motion::MixRecords, make<Animation>},
    {{131}, Motion::PickUp, make<Animation>},
    {{113}, Motion::Hurt, make<Hurt>},
    {{115, 135}, Motion::Sit, make<Seated>},
    {{136}, Motion::Urinal, make<AtUrinal>},
}};

}  // namespace

// Build and facing come from the number alone: 92 / 20 - 1 is block 3, so build 1 seen from
// behind, while 105 is in block 4, build 2 from the front. The cast relies on the order of the
// values in Build.
std::unique_ptr<CharacterAnimation> makeAnimation(GameRoot& root, Character& character, int number) {
    constexpr int posesInBlock = 20;
    if (number <= posesInBlock) return nullptr;
    // Two blocks for each build: towards the viewer, then away.
    const int block = number / posesInBlock - 1;
    for (const Entry& entry : animations) {
        if (std::ranges::count(entry.numbers, number) == 0) continue;
        return entry.make({root, character, number, entry.motion, static_cast<Build>(block / 2),
                           block % 2 == 0 ? View::Front : View::Back});
    }
    return nullptr;
}

}  // namespace velmora::club
