#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "stage/field.h"

namespace velmora::stage {
class DrawList;
class Stage;
}  // namespace velmora::stage

namespace velmora::shell {
class GameRoot;
}

namespace velmora::app {

/// The whole game, on whatever platform it is given. One seed and one input always give the same game.
class Game {
public:
    /// Throws `std::runtime_error`, naming the cause, for an asset that is missing or broken.
    Game(const platform::Platform& platform, const std::filesystem::path& assets, std::uint64_t seed);
    ~Game();

    /// Delivers finished downloads and runs one frame; the stage says how soon the next is due.
    void runFrame();
    void render(stage::DrawList& list) const;
    /// The application came to the front or went to the back.
    void setActive(bool active);
    /// The application is closing: what the store holds reaches the disk.
    void close();

    stage::Stage& stage();
    shell::GameRoot& root();
    /// What a dotted path leads to, from the root.
    stage::Field find(std::string_view path);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace velmora::app
