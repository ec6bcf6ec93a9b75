/*
 * Runs and draws one tree of clips; show must set the root before the first runFrame or render, as
 * both dereference it.
 */
#include "stage/stage.h"

#include "stage/draw_list.h"

#include <utility>

namespace velmora::stage {

void Stage::show(Clip& root) {
    root_ = &root;
    root.stage_ = this;
    clipsChanged_ = true;
}

void Stage::runFrame() {
    ++frameCount_;
    input_.deliver(*root_);
    if (beforeClips) beforeClips();

    if (std::exchange(clipsChanged_, false)) {
        clips_.clear();
        collect(*root_);
    }
    for (Clip* clip : clips_) {
        if (clip->playing_ && stillOn(*clip)) clip->advance();
    }
    for (Clip* clip : clips_) {
        if (stillOn(*clip)) clip->prog();
    }
    if (afterClips) afterClips();

    // What left the display lives until here, so the pointers in clips_ hold through both loops;
    // input lets go first, while the nodes still exist.
    if (removed_.empty()) return;
    input_.forgetRemoved();
    removed_.clear();
}

void Stage::render(DrawList& list) const {
    list.clear();
    root_->render(list);
}

void Stage::collect(Clip& clip) {
    for (const auto& child : clip.children_) {
        if (child->isClip_) collect(static_cast<Clip&>(*child));
    }
    clips_.push_back(&clip);
}

}  // namespace velmora::stage
