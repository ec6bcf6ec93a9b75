#pragma once

#include "club/characters/character_state.h"
#include "shell/game_root.h"
#include "stage/clip.h"

namespace velmora::club {

class Character;
class CharacterAnimation;

/// Holds a character's current animation clip, and stands on the frame of its number.
class AnimationHolder : public stage::Clip {
public:
    AnimationHolder(GameRoot& root, Character& owner);

    /// Null until the first pass.
    CharacterAnimation* clip() const { return clip_; }
    /// Starts the clip of this number afresh. A number that has none shows the owner standing.
    void show(int number);

    std::string symbol() const override { return "Characters_Anims"; }
    stage::Field field(std::string_view name) override;

private:
    GameRoot& root_;
    Character& owner_;
    CharacterAnimation* clip_ = nullptr;
};

/// One of the scene's character slots, and whoever is in it. The position is that of the feet.
class Character : public stage::Clip, public Casting, public CharacterState {
public:
    static constexpr int emptyFrame = 1;
    static constexpr int presentFrame = 2;

    Character(GameRoot& root, int slot);

    int slot() const { return slot_; }
    shell::SceneId id() const { return shell::SceneId::character(slot_); }
    bool present() const { return frame() == presentFrame; }
    bool placed() const { return zoneIn != Zone::None; }
    bool employee() const { return isEmployee(typee); }
    /// Only an employee has one.
    shell::Row row() const { return {staffTypeOf(typee), staff}; }
    /// Whether `row()` is still this character's to read and write.
    bool onRoster() const { return employee() && !fired; }

    bool does(Action what) const { return present() && action == what; }
    bool idle() const { return action == Action::None; }
    bool mayEnter(Zone zone) const { return zone != Zone::None && zoneOn[zoneNumber(zone)]; }
    bool standsIn(Zone zone) const { return zone != Zone::None && currentZone == zone; }

    /// Begins an action without ending the one before.
    void start(Action what, double ticks = 0, int on = 0);
    /// Counts the action's time down; true once it has run out.
    bool work(double ticks);
    /// Asks for a zone, as an action does on every pass; true once the character stands there.
    bool goTo(Zone zone);
    void aimAt(shell::SceneId target, stage::Point offset = {});
    void dropTarget() { aimAt({}); }
    /// Stays where it is for a while, wherever its last action wanted it.
    void waitFor(double ticks);
    void face(Facing facing);

    /// Null while the slot is empty.
    AnimationHolder* anims() const { return anims_; }
    /// The mark over an employee who waits for orders.
    stage::Node& arrow() const { return arrow_; }
    /// Raises or lowers the figure with its shadow and its mark.
    void setLift(double offset);

    std::string symbol() const override { return "Symbol4_239"; }
    stage::Field field(std::string_view name) override;

protected:
    void frameScript(int frame) override;

private:
    GameRoot& root_;
    int slot_;
    stage::Node& shadow_;
    stage::Node& arrow_;
    AnimationHolder* anims_ = nullptr;
};

}  // namespace velmora::club
