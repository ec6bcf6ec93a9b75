#pragma once

#include <array>
#include <string>
#include <vector>

#include "support/new_player.h"

namespace velmora::testing {

/// A player who looks at the screen, taps and drags, and lets time pass: follows the tutorial, then runs
/// the club by the chores that its panels offer. Reads what is shown, and writes nothing.
class WholeGamePlayer : public NewPlayer {
public:
    /// The chores of a running club, each done through the panels that a player would open for it.
    enum class Errand { None, Collect, Bills, Stock, Promote, Hire, Train, Build };

    /// From the title to the first frame in the club, as a new player gets there.
    void startNewGame();
    /// From the main menu to the club by Continue, with the local save.
    void continueGame();
    /// From the club to the main menu by the game menu.
    void quitToMainMenu();
    /// From the club to the rank map by the door, then back in after the time away; false if the
    /// best-club message came first.
    bool stepOut(double seconds);
    /// From the rank map into the club, settling a seizure first.
    void backIntoClub();
    /// Whether every chore has had its turn since the player last came in.
    bool choresDone();
    /// Whether the chores are done and nothing on the floor keeps the player in the club.
    bool eveningOver();

    /// One look at the screen and what the player does about it; false if there was nothing to do.
    bool act() override;

    int place() { return whole("gotoPlace"); }
    double cash() { return number("userVars.cash"); }
    /// The cash that the player is ready to spend on other things than bills and the safe.
    double spare();
    int rank() { return whole("rank"); }
    /// The guided first evening ends with the first promotion; later steps come as things happen.
    bool tutorialDone() { return entry(5) == 2; }
    /// What stands on the screen, for a failure to tell.
    std::string state();

    /// What the player chooses to do in the officer's panel.
    enum class OfficerAnswer { Pay, Refuse };
    OfficerAnswer officerAnswer = OfficerAnswer::Pay;
    /// Which chores the player takes on once the tutorial is over.
    std::array<bool, 8> chores{false, true, true, true, true, true, true, true};
    /// How many looks the player gives a line of dialogue before tapping it away.
    int readingLooks = 0;
    /// The dialogue lines that the player has read, in order.
    std::vector<int> seen;
    /// The shortest evening in the club, in looks.
    int eveningLooks = 160;
    /// Cash kept back from promotions and upgrades for the bills.
    double reserve = 600;
    /// How many strippers the player wants on the roster, and how many of each other kind.
    int strippersWanted = 8;
    int othersWanted = 2;

    /// Counts of what the player has done, for the tests to check.
    struct Done {
        int collected = 0, billsPaid = 0, officerPaid = 0, restocked = 0, promotions = 0, hired = 0,
            trained = 0, built = 0, settled = 0, gifts = 0, stars = 0;
    } done;

protected:
    /// Whether something of that name shows inside the object.
    bool showsWithin(const std::string& path, std::string_view name);
    const widgets::Button* button(const std::string& path);
    bool usable(const std::string& path);
    bool tapIfUsable(const std::string& path) { return usable(path) && tries("tap " + path); }

private:
    bool inClub();
    /// Taps a star that flies on the screen.
    bool collectStar();
    bool inPanel(int number);
    bool startErrand(Errand errand);
    /// Taps the action bubble of that number, or drags the view towards its prop.
    bool useProp(int point);
    Errand nextErrand();
    bool promote();
    bool hireStaff();
    bool trainSomeone();
    bool build();
    bool leavePanel();
    void finishErrand();
    /// True the first time the errand's panel acts for it.
    bool firstTime(Errand errand);

    Errand errand_ = Errand::None;
    int errandLooks_ = 0;
    int looks_ = 0;
    std::array<int, 8> lastDone_{};
    bool acted_ = false;
    bool wasInPanel_ = false;
    int lastPanel_ = 0;
    int entered_ = 0;
    int builds_ = 0;
    int trainee_ = 0;
    int reading_ = 0;
    /// Set once the player means to leave: no chore is begun.
    bool resting_ = false;
    int panelLooks_ = 0;
};

}  // namespace velmora::testing
