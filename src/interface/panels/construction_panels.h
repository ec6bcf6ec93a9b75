#pragma once

#include <array>
#include <vector>

#include "widgets/page.h"

namespace velmora::interface {

class LevelBadge;

/// Whether construction mode carries on under a panel: only its own panels and the get-cash panel that a
/// purchase may send to keep it; any other ends it, so that the staff are seen again.
bool keepsConstructionMode(shell::Panel panel);
/// Ends construction mode when the slot moves to a panel that does not keep it.
void endConstructionModeFor(GameRoot& root, shell::Panel panel);

/// An upgradable object as construction mode shows it: its name, and where its marker sits from it.
struct ConstructionRow {
    shell::Item item;
    texts::Text name;
    stage::Point offset;
};
/// In the order in which a tap looks for them: of two markers within reach, the earlier wins.
extern const std::array<ConstructionRow, shell::itemCount> constructionRows;
const ConstructionRow& constructionRowOf(shell::Item item);

/// Where the parts of construction markers that stand side by side are drawn: every ring under every level
/// badge, and every badge under every name and countdown, so that no marker hides what a neighbour says.
struct MarkerLayers {
    widgets::Widget* rings = nullptr;
    widgets::Widget* badges = nullptr;
};

/// Where a marker's plates stand: the top middle of the name plate, from the middle of the ring.
struct PlatesSpot {
    bool shown = false;
    bool countdown = false;
    stage::Point at;
};

/// What the plates of a marker take up and keep clear of, from the middle of its ring.
struct MarkerShape {
    /// The name plate alone, and with the countdown under it, from the plates' top middle.
    stage::Rect name;
    stage::Rect withCountdown;
    /// The level star.
    stage::Rect star;
    /// How far the ring reaches, its ticks included.
    double ring = 0;
};

/// The spinning marker that construction mode lays over an upgradable object: its ring `boxx`, its name
/// `txx_1`, its level `lvlBoxx` and its countdown `timerBoxx`. Its origin is the middle of the ring; the name
/// and the countdown stand together in `plates`, where the panel puts them.
class ConstructionMarker : public widgets::Widget {
public:
    static constexpr double reach = 70;
    enum Ring { Normal = 1, Highlighted = 2 };

    /// Without layers, the marker draws all its parts itself.
    explicit ConstructionMarker(GameRoot& root, MarkerLayers layers = {});

    /// One frame of it: the ring turns, and the texts follow the object's record. The plates stand where they
    /// did until `place` moves them.
    void show(shell::Item item, texts::Text name, int level, bool highlighted);
    /// Whether the object's upgrade is under way, as last shown.
    bool counting() const { return counting_; }
    void place(const PlatesSpot& spot);
    void hideCountdown();
    MarkerShape shape() const;
    stage::Field field(std::string_view name) override;

private:
    /// Each stands where the marker does, unturned, and is cut off where the marker is.
    widgets::Widget& ringPlace_;
    widgets::Widget& badgePlace_;
    stage::Clip& ring_;
    LevelBadge& level_;
    widgets::Widget& plates_;
    stage::TextField& name_;
    stage::TextField& countdown_;
    bool counting_ = false;
};

/// Construction mode: a marker on each of the eighteen upgradable objects, over the running club. A tap on
/// one hands it to its upgrade panel; the back button ends the mode.
class ConstructionPanel : public widgets::Page {
public:
    explicit ConstructionPanel(GameRoot& root);

private:
    enum class Tracker { Unarmed, Armed, Pressed };

    void setUp() override;
    void update() override;
    void pick(int row);

    /// Where a marker asks for its plates: the middle of its ring, and whether its countdown runs.
    struct PlatesWanted {
        stage::Point ring;
        bool countdown = false;

        bool operator==(const PlatesWanted&) const = default;
    };
    /// Finds each marker in turn the place nearest to the usual one, under its ring, where its plates stand
    /// whole in the view below the bar, nearer to its own ring than to any other, and cover no other marker's
    /// ring or star, nor the plates placed before. Where the countdown finds no room the name goes alone;
    /// where even that finds none (a marker at the edge of the view, hemmed in by its neighbours), and for a
    /// marker whose ring's middle is out of view, the plates wait hidden until the view moves.
    void placePlates();

    std::vector<ConstructionMarker*> markers_;
    MarkerShape shape_;
    /// The places that plates may take round a ring, nearest to the usual one first.
    std::vector<stage::Point> nameSpots_;
    std::vector<stage::Point> countdownSpots_;
    /// The plates move only when the markers or their countdowns do.
    std::vector<PlatesWanted> platesWanted_;
    stage::TextField* cash_ = nullptr;
    int obOn_ = 0;
    Tracker fromPressed_ = Tracker::Unarmed;
};

}  // namespace velmora::interface
