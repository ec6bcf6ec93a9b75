#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/scenario.h"
#include "widgets/button.h"

namespace velmora::testing {

/// From the title to the first frame in the club of a new game, as a new player gets there.
inline constexpr std::string_view launch = R"(until menuu.frame 1 300; frames 20; tap menuu.boxx_1.mc_1
until menuu.frame 6 60; frames 20; tap menuu.boxx_6.mc_2
until menuu.frame 8 60; frames 20; tap menuu.boxx_8.mc_1
until gotoPlace 5 100; until intro.bt.visible 1 600; frames 5; tap intro.bt
until gotoPlace 2 1000; frames 30
tap submenuu.boxx_2.tuto_1.mc_1; frames 10; tap submenuu.boxx_2.tuto_1.mc_1; frames 10
tap submenuu.boxx_2.tuto_1.mc_1; until submenuu.boxx_2.tuto_1.frame 5 300; frames 5
tap submenuu.boxx_2.tuto_1.mc_1; frames 30; tap submenuu.boxx_2.bar_1.mc_1
until gotoPlace 4 300; frames 20)";

/// The props that the tutorial's pointer leads to, by the number of their action bubble.
inline constexpr std::array<std::pair<std::string_view, int>, 5> tutorialProps{
    {{"binder", 1}, {"office", 2}, {"safe", 3}, {"fridge", 5}, {"construction", 6}}};

/// From the title back into the club of the saved game.
inline constexpr std::string_view comeBack = R"(until menuu.frame 1 300; frames 20; tap menuu.boxx_1.mc_1
until menuu.frame 6 60; frames 20; tap menuu.boxx_6.mc_1
until menuu.frame 8 60; frames 20; tap menuu.boxx_8.mc_1
until gotoPlace 2 400; frames 30; tap submenuu.boxx_2.bar_1.mc_1
until gotoPlace 4 300; frames 20)";

/// A new player: looks at the screen, taps what the tutorial points at or makes flash, drags the view
/// towards what it points at off screen, and gives orders to the staff who wait for them. Reads what is
/// shown, and writes nothing.
class NewPlayer : public Scenario {
public:
    bool shows(const std::string& path);
    /// Carries out a driver command; false if it failed.
    bool tries(const std::string& command) { return !fails(command); }
    /// A shown number as a whole one; 0 where nothing shows.
    int whole(std::string_view path) {
        const double value = number(path);
        return std::isfinite(value) ? static_cast<int>(value) : 0;
    }
    /// What the panel slot and the tutorial clip show; 0 and below is no step.
    int panel() { return whole("interr.panell.frame"); }
    int step() { return whole("interr.tuto.frame") - 10; }
    double entry(int step) { return number("userVars.tuto_" + std::to_string(step)); }

    /// One look at the screen and what the player does about it; false if there was nothing to do.
    virtual bool act();
    /// Plays until the condition holds; false if it does not within so many looks, five frames apart.
    bool playUntil(const std::function<bool()>& reached, int looks);

    /// In the club: does what the tutorial shows there, by its pointer, its flashing buttons and the
    /// orders that it waits for.
    bool followPointer();
    /// The order that the selection box offers first, while the tutorial waits for it.
    bool giveFirstOrder();
    /// Once the first orders are taught: an order for whoever shows the mark of waiting for orders.
    bool orderWaitingStaff();
    /// A button that the tutorial makes flash is the one to press.
    bool tapFlashing(const stage::Node& within);
    /// Whether an action bubble, or the HUD bar, stands where a tap on the character would land.
    bool underABubble(const std::string& character);
    /// The roster shows by its arrows what to tap: a tab, an empty row, or the back button.
    bool hire();
    /// A panel points with its own arrow at the button that the tutorial wants; without one, the player
    /// goes back to the club.
    bool followPanel();
    /// The button that the panel's arrow points at; without an arrow, the way back to the club.
    bool followArrowOrGoBack();
    /// Drags the view by so much, from the middle of the screen.
    void drag(double dx, double dy);
    bool nearABubble(stage::Point spot);
    /// Drags the view so that this point of the screen comes nearer the middle.
    bool dragToward(double x, double y);
    bool dragTowardPointer();

    /// The buttons under `node` that can be pressed now.
    static void collectButtons(const stage::Node& node, std::vector<const widgets::Button*>& into);

protected:
    /// Forgets whom the tutorial pointed at last, once no step is shown.
    void forgetPointedAt() {
        if (step() < 2) pointedAt_.clear();
    }
    bool pointsAtSomeone() const { return !pointedAt_.empty(); }

private:
    bool tapAt(const stage::Node& node);

    std::array<bool, 8> ordered_{};
    int orders_ = 0;
    /// The character that the shown tutorial step pointed at last.
    std::string pointedAt_;
};

}  // namespace velmora::testing
