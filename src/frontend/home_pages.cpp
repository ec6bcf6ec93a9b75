/*
 * Builds the title, home and credits pages and picks one of them by its position in the main menu.
 * Each page lays out its pictures and buttons once, in its constructor, and then does its work in
 * update(), which animates, reads button presses and asks for the next page through open(). The
 * title and the credits both lead to the home page, the title by itself and the credits at their
 * end or on the back button.
 */
#include "frontend/pages.h"
#include "interface/panels/staff_parts.h"
#include "stage/field.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using texts::Text;
using namespace widgets;

class TitlePage : public Page {
public:
    explicit TitlePage(GameRoot& root) : Page(root, "Symbol207_83"), logo_(addGroup("logo_2")) {
        // The wall it hangs on stands behind it, wider than the stage so that the shake shows no edge.
        setIndex(addPicture("front/title"), 0);
        logo_.addPicture("brand/logo_unlit");
        // The lit logo covers the unlit one, so hiding it is enough to make the sign look switched
        // off.
        lit_ = &logo_.addPicture("brand/logo");
    }

    stage::Field field(std::string_view name) override {
        if (name != "allVars") return Page::field(name);
        return stage::Field::record(
            [this](std::string_view wanted) { return stage::Lookup(wanted)("shake", shake_).found(); });
    }

private:
    void update() override {
        // age_ is raised before it is used, so the first update sees 2. The shake starts at age 26
        // with 0.7 and reaches 32 * 0.7 = 22.4 at age 57, when the page asks for the home page.
        constexpr int frames = 57;
        // Still at first; then the sign shakes harder every frame, and the logo twice as hard as the sign.
        shake_ = std::max((++age_ - 25) * 0.7, 0.0);
        const auto jolt = [this](double size) { return root().random.within(-size / 2, size / 2); };
        moveTo({-31 + jolt(shake_), jolt(shake_)});
        // The logo is a child of the page, so its own jolt comes on top of the page's.
        logo_.moveTo({427 + jolt(2 * shake_), 240 + jolt(2 * shake_)});
        // The logo flickers until age 18, lit only where the remainder is 4 or 5, so at 4, 5, 10,
        // 11, 16 and 17. From 19 on it stays lit.
        lit_->visible = age_ > 18 || age_ % 6 > 3;
        if (age_ == frames) open(MainPage::Home);
    }

    Widget& logo_;
    stage::Node* lit_ = nullptr;
    int age_ = 1;
    double shake_ = 0;
};

class HomePage : public Page {
public:
    explicit HomePage(GameRoot& root) : Page(root, "Symbol52_64") {
        // Multiplying by -1 turns the second figure round and keeps the size it was given.
        interface::addSpotlitFigure(*this, "", {120, 446}, bossLook, Motion::Wave, 2.5);
        interface::addSpotlitFigure(*this, "", {680, 446}, celebrityOnStageLook, Motion::Pose, 2.5).scaleX *=
            -1;
        addPicture("brand/logo", Point{400, 118}, 0.82);
        play_ = &addButton("mc_1", {270, 246, 260, 76}, Tone::Pink, Icon::Play, tx(Text::Play));
        credits_ = &addButton("mc_2", {295, 334, 210, 56}, Tone::Violet, Icon::Credits, tx(Text::Credits));
        music_ = &addRoundButton("mc_3", {364, 430}, Tone::Violet, Icon::SoundOn);
        options_ = &addRoundButton("mc_4", {436, 430}, Tone::Violet, Icon::Options);
        addText("versionTxx", {716, 4, 80, 20}, style::note, root.version);
    }

private:
    void setUp() override { root().music = shell::Track::MainMenu; }

    void update() override {
        if (play_->takePress()) open(root().testing ? MainPage::TestingStart : MainPage::ExistingGame);
        if (credits_->takePress()) open(MainPage::Credits);
        // The icon is set before the press is handled, so a press shows on the button at the next
        // update.
        music_->setIcon(root().noMuz ? Icon::SoundOff : Icon::SoundOn);
        if (music_->takePress()) root().noMuz = !root().noMuz;
        if (options_->takePress()) open(MainPage::Options);
    }

    Button* play_ = nullptr;
    Button* credits_ = nullptr;
    Button* music_ = nullptr;
    Button* options_ = nullptr;
};

class CreditsPage : public Page {
public:
    explicit CreditsPage(GameRoot& root)
        : Page(root, "Symbol52copy19_76"), block_(addGroup("boxx", {0, 400})) {
        block_.addPicture("brand/logo", Point{400, 80}, 0.7);
        block_.addText("", {200, height_, 400, 40}, style::heading.sized(26), upper(Text::Credits));
        // height_ is the place of the next line within the block. It runs from 190 over the
        // heading (64), eight lines of 42 and three group gaps of 48 to 734, and update() uses
        // that total to tell when the block has gone by.
        height_ += 64;
        // What the game is made with: its libraries, its fonts, and the tools that made its sound.
        const std::initializer_list<std::initializer_list<const char*>> groups{
            {"SDL2, SDL2_mixer, SDL2_image", "librsvg, Cairo, Pango, ICU", "libcurl, cpp-httplib, SQLite",
             "nlohmann/json, toml++, CLI11, fmt"},
            {"Noto Sans, Noto Sans CJK, Noto Sans Arabic", "M PLUS 2"},
            {"FluidSynth, FluidR3 GM", "Flite, FFmpeg, NumPy, SciPy"}};
        for (const auto& lines : groups) {
            for (const char* line : lines) {
                block_.addText("", {100, height_, 600, 36}, style::label.sized(21), line);
                height_ += 42;
            }
            block_.addPicture("ui/sparkle", Point{400, height_ + 18}, 0.5);
            height_ += 48;
        }
        // The lines come up from behind the stage's edge and go behind its pelmet, as on a real stage.
        addPicture("front/proscenium");
        // Added after the proscenium, so that the button stands in front of it.
        addRoundButton("mc_0", {44, 44}, Tone::Red, Icon::Back);
    }

private:
    void setUp() override { root().music = shell::Track::Credits; }

    void update() override {
        // The block rises by one pixel at each update, from 400 until it passes -(734 + 50), which
        // takes 1185 updates. The step must stay on the left of the ||, where it is always carried
        // out.
        if (--block_.y < -(height_ + 50) || backButton()->takePress()) open(MainPage::Home);
    }

    Widget& block_;
    double height_ = 190;
};

}  // namespace

std::unique_ptr<Page> makeHomePage(GameRoot& root, MainPage position) {
    if (position == MainPage::Title) return std::make_unique<TitlePage>(root);
    if (position == MainPage::Credits) return std::make_unique<CreditsPage>(root);
    // Every position other than the title and the credits gets the home page.
    return std::make_unique<HomePage>(root);
}

}  // namespace velmora::frontend
