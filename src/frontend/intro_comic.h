#pragma once

#include <array>
#include <vector>

#include "widgets/figure/figure.h"
#include "widgets/widget.h"

namespace velmora::widgets {
class Confetti;
}

namespace velmora::frontend {

/// One picture of the comic: a background, the people in it and its ink frame. It pops in when it is shown,
/// and the camera creeps closer while it stays.
class ComicPanel : public widgets::Widget {
public:
    ComicPanel(GameRoot& root, const stage::Rect& box, int frames = 1);

    /// A person in the picture, with feet at `feet` in the panel's own coordinates. Mirrored faces left.
    widgets::Figure& cast(widgets::Widget& scene, const widgets::Look& look, widgets::Motion motion,
                          stage::Point feet, double scale, bool mirrored = false);
    void reveal();
    /// Its page has been read: it slides off to the left.
    void turnAway() { turnedAway_ = true; }
    /// Adds the frame over what the panel holds; call it last.
    void ink();

    widgets::Widget& scene() { return *scene_; }

protected:
    void prog() override;

    stage::Rect box_;

private:
    widgets::Widget* scene_ = nullptr;
    int shownFor_ = 0;
    bool turnedAway_ = false;
};

/// A panel that waits on its first frame until it is started; then it plays, turns its inner picture `boxx`
/// to that picture's second look at its frame 40, and stops at its frame 55.
class AnimatedPanel : public ComicPanel {
public:
    static constexpr int turnFrame = 40;
    static constexpr int lastFrame = 55;

    AnimatedPanel(GameRoot& root, const stage::Rect& box);
    std::string symbol() const override { return "BdIntroMc_11_351"; }
    /// `boxx` is the inner picture, although it stands inside the panel's moving camera.
    stage::Field field(std::string_view name) override;

    void start();
    /// The inner picture, whose two frames are the panel's two looks.
    widgets::Widget& look(int number);

protected:
    void frameScript(int frame) override;

private:
    widgets::Widget* inner_ = nullptr;
};

/// The comic page `boxx`: three pages of panels, which it turns as the story needs them.
class ComicBook : public widgets::Widget {
public:
    explicit ComicBook(GameRoot& root);

    /// The picture of caption n (1 to 10), turning the page first if it is on the next one.
    void showCaption(int caption);
    /// Starts the animated panel `boxx_n`, 1 to 4.
    void startPanel(int number);
    /// The music swells: the last picture lights up and the boss cheers.
    void finale();

protected:
    void prog() override;

private:
    template <class Panel>
    Panel& addPanel(std::string name, int page, const stage::Rect& box);
    void buildFirstPage();
    void buildSecondPage();
    void buildLastPage();

    /// Each panel, and the page it is printed on.
    std::vector<std::pair<ComicPanel*, int>> panels_;
    /// The pictures of captions 1 to 10; those of 6 to 9 are the animated panels.
    std::array<ComicPanel*, 10> byCaption_{};
    std::array<AnimatedPanel*, 4> animated_{};
    widgets::Figure* hero_ = nullptr;
    std::vector<widgets::Confetti*> confetti_;
    stage::Node* dawn_ = nullptr;
    int page_ = 0;
};

}  // namespace velmora::frontend
