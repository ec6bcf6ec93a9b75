#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/platform.h"
#include "shell/prices.h"
#include "shell/random.h"
#include "shell/record.h"
#include "shell/root_fields.h"
#include "stage/clip.h"

namespace velmora::stage {
class Art;
}

namespace velmora::texts {
class GameTexts;
}

namespace velmora::shell {

class GameRoot;
struct Persistence;
class SoundPlayer;

/// Runs once a frame, after the clips.
using Handler = void (*)(GameRoot&);

/// The root of the display and the home of all shared state. It is data: what is done with it is done
/// by free functions, in the layer that they belong to.
class GameRoot : public stage::Clip,
                 public RunFields,
                 public RuleConstants,
                 public GameFields,
                 public HandOffs,
                 public VisitFields {
public:
    GameRoot(stage::Stage& onStage, const platform::Platform& onPlatform, const texts::GameTexts& allTexts,
             std::filesystem::path assetsFolder, std::uint64_t seed);
    ~GameRoot() override;

    stage::Stage& display;
    stage::Art& art;
    const platform::Platform platform;
    const texts::GameTexts& txx;
    const std::filesystem::path assets;
    Random random;

    Record userVars;
    Prices cost;
    Ranking club;
    RemoteConfig orvikApps;
    std::unique_ptr<Persistence> persistence;

    /// Null before the first main-menu entry.
    SoundPlayer* muzsfx = nullptr;
    stage::Clip* TestToolMc = nullptr;
    /// The cross-promotion box, over every place. Its child `video`, the promo video overlay, stands idle at
    /// frame 1 until `ourAdsGo` sends it to frame 2, and goes back to frame 1 by itself when it closes.
    stage::Clip* orvikAppsBox = nullptr;
    /// Plays the house promo video; set by the cross-promotion box.
    std::function<void()> ourAdsGo;
    /// Offers the daily gift to a player who comes back on another day; set by the cross-promotion box.
    std::function<void()> dailyGiftGo;
    /// Developer read-outs: the cloud requests' last trace, and the profile id's.
    std::string testBoxx;
    std::string testID;

    /// Each is null outside its place, from the end of the frame in which that place was left.
    stage::Clip* menuu = nullptr;
    stage::Clip* submenuu = nullptr;
    stage::Clip* cnt = nullptr;
    stage::Clip* interr = nullptr;

    /// Makes a child that belongs to the current place, behind those that last for the run.
    template <class T, class... Args>
    T& place(std::string name, Args&&... args) {
        return placed_.add<T>(std::move(name), std::forward<Args>(args)...);
    }
    /// Removes the current place's children and handlers.
    void clearPlace();

    /// A frame runs the handlers that stood when it began, in the order in which they were added.
    void addHandler(Handler handler);
    void removeHandler(Handler handler);

    /// What runs when the timeline arrives at a frame.
    std::map<int, std::function<void(GameRoot&)>> scripts;

    std::string symbol() const override { return "GameRoot"; }
    stage::Field field(std::string_view name) override;

protected:
    void frameScript(int frame) override;

private:
    void runHandlers();

    stage::Clip& placed_;
    std::vector<Handler> handlers_;
    std::vector<Handler> due_;
};

/// Rebuilds the prices with the discount `rabate`.
void rabateGo(GameRoot& root);
/// Places the player's club by its value.
void clubRank(GameRoot& root);

}  // namespace velmora::shell

namespace velmora {
using shell::GameRoot;
namespace key = shell::key;
}  // namespace velmora
