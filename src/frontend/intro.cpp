#include "frontend/intro_comic.h"
#include "frontend/pages.h"
#include "shell/navigation.h"
#include "shell/sound.h"
#include "stage/shapes.h"

// The script of the comic that opens a new game: when each caption, voice, panel and piece of music comes.
// What the pictures show is staged in intro_comic.cpp.
namespace velmora::frontend {
namespace {

using texts::Text;
using namespace widgets;

constexpr int captionCount = 10;
constexpr std::array<int, captionCount> captionFrames{90, 130, 205, 280, 357, 412, 543, 615, 660, 741};
constexpr std::array voiceFrames{93, 129, 205, 279, 357, 411, 542, 614, 660, 740, 835};
/// When each of the animated panels `boxx_1` to `boxx_4` starts.
constexpr std::array<int, 4> panelFrames{543, 416, 594, 594};
constexpr int storyMusicFrame = 4;
constexpr int skippableFrame = 200;
constexpr int finaleFrame = 791;
constexpr int skipTarget = 1035;
constexpr int lastFrame = 1040;

class Intro : public Widget {
public:
    explicit Intro(GameRoot& root) : Widget(root, lastFrame) {
        comic_ = &add<ComicBook>("boxx", root);
        Widget& box = addGroup("txxBoxx");
        box.addPlate(Plate::Paper, {12, 394, 622, 80});
        caption_ = &box.addText("txx", {30, 400, 586, 68}, style::inked.sized(21));
        box.visible = false;
        skip_ = &addButton("bt", {648, 406, 140, 56}, Tone::Violet, Icon::Next, "");
        skip_->upperCase = false;
        skip_->visible = false;
        play();
    }

    std::string symbol() const override { return "BdIntroMc_53_349"; }

private:
    void frameScript(int frame) override {
        if (const auto at = std::ranges::find(captionFrames, frame); at != captionFrames.end()) {
            const int caption = static_cast<int>(at - captionFrames.begin()) + 1;
            caption_->setText(upper(Text::IntroName + (caption - 1)));
            caption_->parent()->visible = true;
            comic_->showCaption(caption);
        }
        if (const auto voice = std::ranges::find(voiceFrames, frame); voice != voiceFrames.end()) {
            shell::sfxGo(root(), shell::nth(shell::Sfx::IntroVoice,
                                            static_cast<int>(voice - voiceFrames.begin()) + 1));
        }
        for (std::size_t panel = 0; panel < panelFrames.size(); ++panel) {
            if (panelFrames[panel] == frame) comic_->startPanel(static_cast<int>(panel) + 1);
        }
        if (frame == storyMusicFrame) root().music = shell::Track::IntroStory;
        if (frame == skippableFrame) skip_->txx = tx(Text::Skip);
        if (frame == finaleFrame) {
            // The finale comes in at once, over whatever voice is still speaking.
            shell::startTrack(root(), shell::Track::IntroFinale);
            comic_->finale();
        }
        if (frame == lastFrame) {
            stop();
            shell::gotoSubMenu(root());
        }
    }

    void prog() override {
        // The button is only there from the frame from which it can be used.
        skip_->visible = frame() >= skippableFrame;
        if (skip_->takePress() && skip_->visible) gotoAndPlay(skipTarget);
    }

    ComicBook* comic_ = nullptr;
    stage::TextField* caption_ = nullptr;
    Button* skip_ = nullptr;
};

}  // namespace

void showIntro(GameRoot& root) {
    root.place<Intro>("intro", root);
}

}  // namespace velmora::frontend
