#pragma once

#include <array>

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

/// The spinning marker that construction mode lays over an upgradable object: its ring `boxx`, its name
/// `txx_1`, its level `lvlBoxx` and its countdown `timerBoxx`. Its origin is the middle of the ring.
class ConstructionMarker : public widgets::Widget {
public:
    static constexpr double reach = 70;
    enum Ring { Normal = 1, Highlighted = 2 };

    /// Without layers, the marker draws all its parts itself.
    explicit ConstructionMarker(GameRoot& root, MarkerLayers layers = {});

    /// One frame of it: the ring turns, and the texts follow the object's record.
    void show(shell::Item item, texts::Text name, int level, bool highlighted);
    void hideCountdown();
    stage::Field field(std::string_view name) override;

private:
    /// Each stands where the marker does, unturned, and is cut off where the marker is.
    widgets::Widget& ringPlace_;
    widgets::Widget& badgePlace_;
    stage::Clip& ring_;
    LevelBadge& level_;
    stage::TextField& name_;
    stage::TextField& countdown_;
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

    std::vector<ConstructionMarker*> markers_;
    stage::TextField* cash_ = nullptr;
    int obOn_ = 0;
    Tracker fromPressed_ = Tracker::Unarmed;
};

}  // namespace velmora::interface
