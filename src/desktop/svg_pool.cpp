/*
 * Keeps parsed pictures for reuse between threads, under one mutex. A parse leaves the list while
 * it is lent, so two threads never share one, and a picture may have several.
 */
#include "desktop/svg_pool.h"

#include <algorithm>

namespace velmora::desktop {

std::unique_ptr<Svg> SvgPool::take(const stage::Picture& picture) {
    {
        const std::scoped_lock lock(mutex_);
        // Pictures are matched by address, not by content.
        const auto kept = std::ranges::find_if(
            idle_, [&picture](const std::unique_ptr<Svg>& svg) { return &svg->picture() == &picture; });
        if (kept != idle_.end()) {
            std::unique_ptr<Svg> svg = std::move(*kept);
            idle_.erase(kept);
            kept_ -= svg->size();
            return svg;
        }
    }
    // Parsed outside the lock, so that other threads can take and give back meanwhile.
    return std::make_unique<Svg>(picture);
}

void SvgPool::giveBack(std::unique_ptr<Svg> svg) {
    // Declared before the lock and so destroyed after it is released, which keeps the freeing of
    // parses from blocking other threads.
    std::list<std::unique_ptr<Svg>> dropped;
    const std::scoped_lock lock(mutex_);
    kept_ += svg->size();
    idle_.push_front(std::move(svg));
    // With a budget of 10 and sizes 5 and 4 kept, giving back 6 makes 15 and drops both. A parse
    // above the budget drops itself too.
    while (kept_ > budget_) {
        kept_ -= idle_.back()->size();
        dropped.splice(dropped.end(), idle_, std::prev(idle_.end()));
    }
}

bool SvgPool::holds(const stage::Picture& picture) const {
    const std::scoped_lock lock(mutex_);
    return std::ranges::any_of(
        idle_, [&picture](const std::unique_ptr<Svg>& svg) { return &svg->picture() == &picture; });
}

void SvgPool::clear() {
    std::list<std::unique_ptr<Svg>> dropped;
    const std::scoped_lock lock(mutex_);
    dropped.swap(idle_);
    kept_ = 0;
}

}  // namespace velmora::desktop
