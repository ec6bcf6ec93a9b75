#pragma once

#include "stage/clip.h"

namespace velmora::shell {
class GameRoot;
}

namespace velmora::frontend {

/// One of the card's level bars: it swells and fades once in its cycle, and loops.
class ShimmerBar : public stage::Clip {
public:
    static constexpr int cycle = 24;

    explicit ShimmerBar(shell::GameRoot& root);

protected:
    void frameScript(int frame) override;

private:
    stage::Node& bar_;
};

/// The "now playing" card of the promo video: a little screen whose eight bars `mc_1` to `mc_8` rise and
/// fall three frames apart, so that a wave runs along them. Each bar starts from its own frame, three times
/// its number, when the card is made.
class NowPlaying : public stage::Clip {
public:
    static constexpr int barCount = 8;
    static constexpr int barStep = 3;

    explicit NowPlaying(shell::GameRoot& root);

    std::string symbol() const override { return "OurPromotionVideo_4_12"; }
};

}  // namespace velmora::frontend
