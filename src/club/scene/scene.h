#pragma once

#include <array>
#include <optional>
#include <vector>

#include "club/scene/furniture.h"
#include "club/scene/grid.h"
#include "club/scene/plan.h"
#include "widgets/figure/look.h"

namespace velmora::club {

class Character;
using shell::SceneId;

/// `high_1` and `high_2`: a floor on which walkers are drawn `high` pixels lower.
class StepArea : public stage::Area {
public:
    using Area::Area;

    double high = 0;

    stage::Field field(std::string_view name) override;
};

/// The container `cnt`: the whole club in one picture, whose position is the camera's offset.
/// Children added later (stars, pop-ups) stay in front of everything that the plan places.
class Scene : public stage::Clip {
public:
    static constexpr int zoneCount = 13;
    static constexpr int waypointCount = 24;
    static constexpr int stepAreaCount = 2;

    /// Becomes `root.cnt`: `root.place<Scene>("cnt", root)`.
    explicit Scene(GameRoot& root);

    /// Null where the scene has no such child.
    Node* find(SceneId id) const;
    /// The origin where the scene has no such child.
    stage::Point positionOf(SceneId id) const;
    stage::Point onScreen(stage::Point inScene) const { return inScene + position(); }
    /// As far as the camera goes: between the markers `limitX_1` to `limitY_2`.
    stage::Rect limits() const;

    Character& character(int slot) const { return *characters_[slot]; }
    /// Zones and waypoints have `bounds()` and `covers()` around their position.
    Node& zone(int number) const { return *find(SceneId::zone(std::clamp(number, 1, zoneCount))); }
    StepArea& stepArea(int number) const { return *stepAreas_[number]; }
    /// The `high` of the step area under a point, else 0.
    double floorHeightAt(stage::Point point) const;

    Table& table(int number) const { return *tables_[number]; }
    Node& pole(int number) const { return *find(poleId(std::clamp(number, 1, shell::poleCount))); }
    Dumpster& dumpster() const { return *dumpster_; }
    BarBottle& bottleBar(int bar) const { return *barBottles_[bar]; }
    ShowClip& bottle(int number) const { return *bottles_[number]; }
    ShowClip& puddle(int number) const { return *puddles_[number]; }

    /// Everything that goes by a level.
    const std::vector<Furniture*>& furniture() const { return furniture_; }
    /// The piece of an item that its construction marker sits on.
    Furniture& furnitureOf(shell::Item item) const;
    /// Shows every piece at its item's level in the record.
    void showLevels(const shell::Record& userVars);

    /// Puts a character at its depth: into the layer of its feet (`lastDepth` is the layer that it was last
    /// given), and there in front of the people and props that stand behind it.
    void stack(Node& walker, int& lastDepth);

    /// `wall_1` to `wall_14`.
    const std::vector<Node*>& walls() const { return walls_; }
    /// The furniture and props that are hidden while off screen.
    const std::vector<Node*>& culled() const { return culled_; }

    /// Where the stars and pop-ups are kept track of, once they have been added.
    Node* effects = nullptr;

    /// Who comes in next is known a client ahead, so that their pictures are painted before they arrive.
    struct NextClient {
        widgets::Look look;
        std::vector<const stage::Picture*> pictures;
    };
    std::optional<NextClient> nextClient;

    static constexpr SceneId tableId(int table) { return SceneId::object(table); }
    static constexpr SceneId urinalId(int urinal) { return SceneId::object(9 + urinal); }
    static constexpr SceneId poleId(int pole) { return SceneId::object(12 + pole); }
    static constexpr SceneId dumpsterId = SceneId::object(9);
    static constexpr SceneId centrePoleId = SceneId::object(15);
    /// The child that an item's construction marker sits on.
    static SceneId idOf(shell::Item item);

private:
    friend class SceneBuilder;

    /// Something that is ordered by where it stands, and the marker of the layer that it is in.
    struct Stacked {
        Node* node = nullptr;
        const Node* marker = nullptr;
    };

    void checkCXY(Stacked& entry, int& lastDepth);
    void orderLocally(const Stacked& entry);

    GameRoot& root_;
    /// By family, then by number.
    std::array<std::vector<Node*>, SceneId::familyCount> named_;
    Numbered<Character*, shell::characterSlots> characters_{};
    Numbered<StepArea*, stepAreaCount> stepAreas_{};
    Numbered<Table*, shell::tableCount> tables_{};
    Numbered<BarBottle*, shell::barCount> barBottles_{};
    Numbered<ShowClip*, shell::bottleCount> bottles_{};
    Numbered<ShowClip*, shell::puddleCount> puddles_{};
    Numbered<Node*, 2> limitX_{};
    Numbered<Node*, 2> limitY_{};
    Dumpster* dumpster_ = nullptr;
    std::vector<Furniture*> furniture_;
    std::vector<Node*> walls_;
    std::vector<Node*> culled_;
    std::vector<Stacked> stacked_;
};

/// Only while the club is the place shown.
inline Scene& scene(const GameRoot& root) {
    return static_cast<Scene&>(*root.cnt);
}

}  // namespace velmora::club
