#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "stage/art.h"
#include "stage/clip.h"
#include "stage/input.h"

namespace velmora::stage {

/// The display: one tree of clips, its input, and the order of a frame.
class Stage {
public:
    explicit Stage(Art& art) : art_(art) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// `root` must stay alive for as long as frames are run.
    void show(Clip& root);

    /// Input is delivered; playing timelines advance; clips update, children before their owners;
    /// `afterClips` runs; and only then is what left the display destroyed.
    void runFrame();
    void render(DrawList& list) const;

    Art& art() const { return art_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    /// Frames run so far.
    std::uint64_t frameCount() const { return frameCount_; }

    int frameRate = 30;
    std::function<void()> beforeClips;
    std::function<void()> afterClips;

private:
    friend class Clip;

    void collect(Clip& clip);
    bool stillOn(const Clip& clip) const { return removed_.empty() || clip.onStage(); }

    Art& art_;
    Input input_;
    Clip* root_ = nullptr;
    std::uint64_t frameCount_ = 0;
    /// Every clip on the stage, owners after their children: gathered again only after a clip comes, goes
    /// or moves among its siblings.
    std::vector<Clip*> clips_;
    bool clipsChanged_ = true;
    std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace velmora::stage
