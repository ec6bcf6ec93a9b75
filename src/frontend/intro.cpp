#include "frontend/pages.h"
#include "interface/panels/staff_parts.h"
#include "shell/navigation.h"
#include "shell/sound.h"

namespace velmora::frontend {
namespace {

using texts::Text;
using namespace widgets;

/// One caption, and what the boss, his dancer and her husband do under it. Walking is being elsewhere.
struct Beat {
    int frame;
    std::array<Motion, 3> cast;
};

constexpr Motion away = Motion::Walk;
constexpr std::array<Beat, 10> beats{{
    {90, {Motion::Wave, away, away}},
    {130, {Motion::Proud, away, away}},
    {205, {Motion::Swoon, Motion::Pose, away}},
    {280, {Motion::Cheer, Motion::Groove, away}},
    {357, {Motion::Groove, Motion::Groove, away}},
    {412, {Motion::Shocked, Motion::Shocked, Motion::Angry}},
    {543, {Motion::Shocked, Motion::Shrug, Motion::Point}},
    {615, {Motion::Shrug, away, Motion::Angry}},
    {660, {Motion::Sad, away, Motion::Point}},
    {741, {Motion::Proud, away, away}},
}};
constexpr std::array voiceFrames{93, 129, 205, 279, 357, 411, 542, 614, 660, 740, 835};
constexpr int musicFrame = 4;
constexpr int skippableFrame = 200;
constexpr int finaleFrame = 791;
constexpr int skipTarget = 1035;
constexpr int lastFrame = 1040;

class Intro : public Widget {
public:
    explicit Intro(GameRoot& root) : Widget(root, lastFrame) {
        addPicture("ui/backdrop", stage::stageRect);
        finale_ = &addPicture("brand/loading", stage::stageRect);
        finale_->visible = false;
        constexpr std::array looks{bossLook, celebrityOnStageLook, managerLook};
        for (std::size_t role = 0; role < cast_.size(); ++role) {
            const stage::Point feet{200.0 + 200 * static_cast<double>(role), 376};
            cast_[role] =
                &interface::addSpotlitFigure(addGroup(""), "", feet, looks[role], Motion::Stand, 2.5);
            cast_[role]->scaleX *= role == 0 ? 1 : -1;
            cast_[role]->parent()->visible = role == 0;
        }
        Widget& box = addGroup("txxBoxx");
        box.addPlate(Plate::Paper, {60, 396, 680, 74});
        caption_ = &box.addText("txx", {78, 402, 644, 60}, style::inked.sized(21));
        box.visible = false;
        skip_ = &addButton("bt", {646, 12, 142, 48}, Tone::Violet, Icon::Next, tx(Text::Skip));
        skip_->upperCase = false;
        play();
    }

    std::string symbol() const override { return "BdIntroMc_53_349"; }

private:
    void frameScript(int frame) override {
        if (const auto beat = std::ranges::find(beats, frame, &Beat::frame); beat != beats.end()) {
            show(*beat, Text::IntroName + static_cast<int>(beat - beats.begin()));
        }
        if (const auto voice = std::ranges::find(voiceFrames, frame); voice != voiceFrames.end()) {
            shell::sfxGo(root(), shell::nth(shell::Sfx::IntroVoice,
                                            static_cast<int>(voice - voiceFrames.begin()) + 1));
        }
        if (frame == musicFrame) root().music = shell::Track::IntroStory;
        if (frame == finaleFrame) {
            shell::startTrack(root(), shell::Track::IntroFinale);
            finale_->visible = true;
            cast_[0]->perform(Motion::Cheer);
        }
        if (frame == lastFrame) shell::gotoSubMenu(root());
    }

    void show(const Beat& beat, Text caption) {
        caption_->setText(upper(caption));
        caption_->parent()->visible = true;
        for (std::size_t role = 0; role < cast_.size(); ++role) {
            cast_[role]->parent()->visible = beat.cast[role] != away;
            cast_[role]->perform(beat.cast[role]);
        }
    }

    void prog() override {
        skip_->visible = frame() >= skippableFrame;
        if (skip_->takePress()) gotoAndPlay(skipTarget);
    }

    std::array<Figure*, 3> cast_{};
    stage::Node* finale_ = nullptr;
    stage::TextField* caption_ = nullptr;
    Button* skip_ = nullptr;
};

}  // namespace

void showIntro(GameRoot& root) {
    root.place<Intro>("intro", root);
}

}  // namespace velmora::frontend
