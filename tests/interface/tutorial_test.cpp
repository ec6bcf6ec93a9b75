#include <gmock/gmock.h>

#include "support/scenario.h"

namespace velmora::interface {
namespace {

using shell::Panel;

/// From the title to the first frame in the club, as a new player gets there.
constexpr std::string_view launch = R"(until menuu.frame 1 300; frames 20; tap menuu.boxx_1.mc_1
until menuu.frame 6 60; frames 20; tap menuu.boxx_6.mc_2
until menuu.frame 8 60; frames 20; tap menuu.boxx_8.mc_1
until gotoPlace 5 100; until intro.bt.visible 1 600; frames 5; tap intro.bt
until gotoPlace 2 1000; frames 30
tap submenuu.boxx_2.tuto_1.mc_1; frames 10; tap submenuu.boxx_2.tuto_1.mc_1; frames 10
tap submenuu.boxx_2.tuto_1.mc_1; until submenuu.boxx_2.tuto_1.frame 5 300; frames 5
tap submenuu.boxx_2.tuto_1.mc_1; frames 30; tap submenuu.boxx_2.bar_1.mc_1
until gotoPlace 4 300; frames 20)";

/// The props that the tutorial's pointer leads to, by the number of their action bubble.
constexpr std::array<std::pair<std::string_view, int>, 5> props{
    {{"binder", 1}, {"office", 2}, {"safe", 3}, {"fridge", 5}, {"construction", 6}}};

/// A new player: looks at the screen, taps what the tutorial points at and drags the view towards what it
/// points at off screen. Reads what is shown, and writes nothing.
class NewPlayer : public testing::Scenario {
protected:
    bool shows(const std::string& path) { return get(path + ".visible") == "1"; }
    bool tries(const std::string& command) { return !fails(command); }
    int panel() { return static_cast<int>(number("interr.panell.frame")); }
    int step() { return static_cast<int>(number("interr.tuto.frame")) - 10; }
    double entry(int step) { return number("userVars.tuto_" + std::to_string(step)); }

    /// One look at the screen and what the player does about it; false if there was nothing to do.
    bool act() {
        if (number("dialOn") != 0 && shows("interr.dial")) return tries("tap interr.dial.mc_1");
        if (panel() == static_cast<int>(Panel::Roster)) return hire();
        if (panel() != static_cast<int>(Panel::Hud)) return false;
        if (shows("interr.gameplay.persoOn") && number("persoOn") != 0 && giveFirstOrder()) return true;
        if (!shows("interr.gameplay.arrow")) return false;
        const std::string target = get("arrow");
        if (target.starts_with("c_")) return tries("tap cnt." + target) || dragTowardPointer();
        for (const auto& [prop, purpose] : props) {
            if (target != prop) continue;
            for (int bubble = 1; bubble <= 7; ++bubble) {
                const std::string path = "interr.gameplay.actions.mc_" + std::to_string(bubble);
                if (number(path + ".what") == purpose && tries("tap " + path)) return true;
            }
        }
        return dragTowardPointer();
    }

    /// The order that the selection box offers first, while the tutorial waits for it.
    bool giveFirstOrder() {
        const int selected = static_cast<int>(number("persoOn"));
        const bool wanted = step() == 3 && selected >= 2 && selected <= 7 && !ordered_[selected];
        if (!wanted || !tries("tap interr.gameplay.persoOn.mc_1")) return false;
        ordered_[selected] = true;
        return true;
    }

    /// The roster shows by its arrows what to tap: a tab, an empty row, or the back button.
    bool hire() {
        const std::string roster = "interr.panell.boxx_10.";
        if (shows(roster + "boxx_1") && tries("tap " + roster + "boxx_1.mc_3")) return true;
        if (shows(roster + "boxx_2.arrow") && tries("tap " + roster + "boxx_2.mc_1.mc_2")) return true;
        if (shows(roster + "arrow")) {
            for (int tab = 1; tab <= 4; ++tab) {
                const std::string path = roster + "mc_" + std::to_string(tab);
                const bool under = std::abs(number(path + ".x") - number(roster + "arrow.x")) < 5;
                if (under && tries("tap " + path)) return true;
            }
            return tries("tap " + roster + "mc_0");
        }
        return false;
    }

    bool dragTowardPointer() {
        const double x = number("interr.gameplay.arrow.x");
        const double y = number("interr.gameplay.arrow.y");
        const double dx = std::clamp(400 - x, -150.0, 150.0);
        const double dy = std::clamp(240 - y, -150.0, 150.0);
        run("press 400 240; frames 2");
        for (int part = 1; part <= 4; ++part) {
            run("move " + std::to_string(400 + dx * part / 4) + " " + std::to_string(240 + dy * part / 4) +
                "; frames 1");
        }
        run("release; frames 3");
        return true;
    }

    /// Plays until the condition holds; false if it does not within so many looks.
    bool playUntil(const std::function<bool()>& reached, int looks) {
        for (int look = 0; look < looks; ++look) {
            if (reached()) return true;
            act();
            frames(5);
        }
        return reached();
    }

    std::array<bool, 8> ordered_{};
};

class FirstEvening : public NewPlayer, public ::testing::WithParamInterface<int> {};

TEST_P(FirstEvening, ANewPlayerWhoTapsWhatIsShownIsLedToTheOffice) {
    options.seed = static_cast<std::uint64_t>(GetParam());
    run(launch);
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(get("interr.panell.visible"), "0") << "the HUD bar waits for the tutorial";

    ASSERT_TRUE(playUntil([&] { return entry(2) == 2; }, 600)) << "stuck in step " << step();
    for (int type = 1; type <= 4; ++type) EXPECT_EQ(number("userVars.staff_" + std::to_string(type) + "_1"), 2);
    ASSERT_TRUE(playUntil([&] { return entry(3) == 2; }, 600)) << "stuck in step " << step();
    ASSERT_TRUE(playUntil([&] { return panel() == static_cast<int>(Panel::Office); }, 1500))
        << "stuck in step " << step() << " with $" << number("userVars.safeCash") << " in the safe";
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(entry(4), 4);
    EXPECT_EQ(get("interr.tuto.boxx_14.msg2.visible"), "1");
    std::cerr << "played " << get("userVars.timePlayed") << " s, tuto " << entry(2) << entry(3) << entry(4) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, FirstEvening, ::testing::Values(1, 2, 3, 7, 11, 42));

}  // namespace
}  // namespace velmora::interface
