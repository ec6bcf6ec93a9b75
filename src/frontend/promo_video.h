#pragma once

#include <memory>

#include "platform/video.h"
#include "widgets/widget.h"

namespace velmora::widgets {
class Button;
}

namespace velmora::frontend {

class FetchedPicture;
class NowPlaying;

/// The house advert: a promoted game's video over the current screen, then its end picture, with a store
/// button and a close button that comes late. Frame 1 is idle and hidden; frame 2 runs it. It is the
/// child `video` of the cross-promotion box, which starts it with `start`.
class PromoVideo : public widgets::Widget {
public:
    explicit PromoVideo(GameRoot& root);
    ~PromoVideo() override;

    /// Frames of playback before the close button shows.
    static constexpr int closeDelay = 250;
    /// Where a close that cuts the video short puts the count: the button comes back 50 frames later.
    static constexpr int cutTimer = 200;
    /// The share of the file, in percent, that must have arrived before it plays.
    static constexpr double startShare = 20;

    /// Does nothing while a video is under way.
    void start();
    bool idle() const { return frame() == 1; }

    std::string symbol() const override { return "orvikAppsMc_2copy_25"; }
    stage::Field field(std::string_view name) override;

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    class Screen;
    struct State {
        bool videoOn = false;
        double timer = 0;
        bool videoCleared = false;
        bool alreadyStarted = false;
        double perc = 0;
    };

    void setUp();
    void progress(std::size_t loaded, std::size_t total);
    void videoEnd();

    State state_;
    std::string url_;
    std::unique_ptr<platform::VideoPlayer> vid_;
    /// The video could not be loaded; seen to after the player has said so.
    bool failed_ = false;
    bool closeShown_ = false;
    FetchedPicture& imgArea_;
    Screen& screen_;
    /// Stands in for the video until its first picture.
    NowPlaying& nowPlaying_;
    widgets::Button& bt_2_;
    widgets::Button& bt_1_;
};

}  // namespace velmora::frontend
