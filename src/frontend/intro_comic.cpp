/*
 * Stages the pictures of the intro comic: panels with a background, a cast and an ink frame,
 * spread over three pages. ComicBook builds all of them hidden, and the intro's script then drives
 * it by caption, panel number and finale. A caption raises the current page and reveals a plain
 * panel, while an animated panel waits for its own start. At each update the book tells the panels
 * of earlier pages to slide away, and each panel moves its own camera.
 */
#include "frontend/intro_comic.h"

#include <numbers>

#include "stage/field.h"
#include "stage/shapes.h"
#include "widgets/confetti.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using stage::Rect;
using namespace widgets;

constexpr Look doruvLook = celebrityOnStageLook;
constexpr Look moeLook = managerLook;

constexpr int popFrames = 9;
// Zoom gained at each update: after 100 updates the picture stands 3.5% larger.
constexpr double creep = 0.00035;
constexpr double frameWidth = 4;
/// Where the pages that have been read go.
constexpr double turnedAway = -900;

// The panels, in stage pixels; the pictures of tools/art/comic.py are drawn to these sizes.
constexpr Rect namePanel{12, 10, 250, 180};
constexpr Rect clubPanel{270, 10, 518, 180};
constexpr Rect crushPanel{12, 198, 282, 186};
constexpr Rect dancerPanel{302, 198, 236, 186};
constexpr Rect champagnePanel{546, 198, 242, 186};
constexpr Rect caughtPanel{12, 10, 420, 180};
constexpr Rect wifePanel{440, 10, 348, 180};
constexpr Rect shrugPanel{12, 198, 250, 186};
constexpr Rect firedPanel{270, 198, 518, 186};
// It covers the same area as a whole page of smaller panels, from 12 to 788 across and from 10 to
// 384 down.
constexpr Rect empirePanel{12, 10, 776, 374};

/// The picture inside an animated panel: a clip whose two frames are its two looks.
class PanelPicture : public Widget {
public:
    explicit PanelPicture(GameRoot& root) : Widget(root, 2) {
        for (auto& look : looks) look = &addGroup("");
        // Called by hand so that only the first look shows from the start; both groups would be
        // visible otherwise.
        frameScript(1);
    }

    std::array<Widget*, 2> looks{};

private:
    void frameScript(int frame) override {
        for (int look = 1; look <= 2; ++look)
            looks[static_cast<std::size_t>(look - 1)]->visible = look == frame;
    }
};

}  // namespace

ComicPanel::ComicPanel(GameRoot& root, const Rect& box, int frames) : Widget(root, frames), box_(box) {
    moveTo({box.x, box.y});
    // The mask keeps the zoomed scene and the oversized figures inside the box. The fill belongs
    // to the panel and not to the scene, so the camera does not move it.
    mask = Rect{0, 0, box.width, box.height};
    add<stage::Fill>("", Rect{0, 0, box.width, box.height}, stage::Color::rgb(0x140a24));
    scene_ = &addGroup("");
    visible = false;
}

Figure& ComicPanel::cast(Widget& scene, const Look& look, Motion motion, Point feet, double scale,
                         bool mirrored) {
    scene.addPicture("people/props/shadow", feet, scale * 0.9);
    auto& figure = scene.add<Figure>("", root().art, look, motion);
    figure.moveTo(feet);
    figure.setScale(scale);
    // This must follow setScale, which would otherwise undo the mirroring.
    if (mirrored) figure.scaleX = -scale;
    return figure;
}

// The four strips are children of the panel rather than of its scene, so the frame keeps its place
// and thickness while the picture zooms.
void ComicPanel::ink() {
    const stage::Color ink = stage::Color::rgb(0x140a24);
    const double w = box_.width;
    const double h = box_.height;
    for (const Rect edge : {Rect{0, 0, w, frameWidth}, Rect{0, h - frameWidth, w, frameWidth},
                            Rect{0, 0, frameWidth, h}, Rect{w - frameWidth, 0, frameWidth, h}}) {
        add<stage::Fill>("", edge, ink);
    }
}

void ComicPanel::reveal() {
    // Only the first call counts. A later one would start the landing again, or bring back a panel
    // that has slid away.
    if (shownFor_ > 0) return;
    shownFor_ = 1;
    visible = true;
}

void ComicPanel::prog() {
    if (shownFor_ == 0 || !visible) return;
    if (turnedAway_) {
        // Each update covers 22% of the way left, so the slide starts fast and slows down. From x
        // = 12 the first step is about 201 pixels, and after 11 steps the panel is past -840 and
        // is hidden, which also ends its updates.
        x += (turnedAway - x) * 0.22;
        visible = x > turnedAway + 60;
        return;
    }
    // It lands with a little bounce, then the camera creeps in on the middle of the picture.
    const double landing = std::min(1.0, shownFor_ / static_cast<double>(popFrames));
    // The bounce is gone when landing reaches 1, at the ninth update. At the third, landing is 1/3
    // and pop is 1 + 0.08 * 0.866 * 0.667, about 1.046.
    const double pop = 1 + 0.08 * std::sin(landing * std::numbers::pi) * (1 - landing);
    alpha = std::min(1.0, landing * 1.6);
    const double zoom = pop * (1 + creep * shownFor_);
    scene_->setScale(zoom);
    // Scaling works from the scene's top left corner, so the scene is shifted back by half of what
    // it grew, which holds the middle still. At zoom 1.05 a panel 776 wide shifts by -19.4.
    scene_->moveTo({box_.width / 2 * (1 - zoom), box_.height / 2 * (1 - zoom)});
    ++shownFor_;
}

AnimatedPanel::AnimatedPanel(GameRoot& root, const Rect& box) : ComicPanel(root, box, lastFrame) {
    // The inner picture is a clip of two frames; each frame shows one look.
    inner_ = &scene().add<PanelPicture>("boxx", root);
}

Widget& AnimatedPanel::look(int number) {
    // The number must be 1 or 2. The cast holds because the constructor makes inner_ a
    // PanelPicture and nothing replaces it.
    return *static_cast<PanelPicture*>(inner_)->looks[static_cast<std::size_t>(number - 1)];
}

stage::Field AnimatedPanel::field(std::string_view name) {
    return name == "boxx" ? stage::Field::of(*inner_) : ComicPanel::field(name);
}

void AnimatedPanel::start() {
    // Once it has left frame 1 the panel never returns there, so a second start does nothing, even
    // after it has stopped at its last frame.
    if (frame() != 1) return;
    reveal();
    gotoAndPlay(2);
}

void AnimatedPanel::frameScript(int frame) {
    if (frame == 1) stop();
    if (frame == turnFrame) {
        inner_->gotoAndStop(2);
    }
    if (frame == lastFrame) stop();
}

ComicBook::ComicBook(GameRoot& root) : Widget(root) {
    addPicture("comic/page", Point{});
    buildFirstPage();
    buildSecondPage();
    buildLastPage();
}

// The page is kept beside the panel because the panel itself does not know it; prog() and
// showCaption() read it from this list.
template <class Panel>
Panel& ComicBook::addPanel(std::string name, int page, const Rect& box) {
    auto& panel = add<Panel>(std::move(name), root(), box);
    panels_.emplace_back(&panel, page);
    return panel;
}

void ComicBook::buildFirstPage() {
    auto& name = addPanel<ComicPanel>("", 1, namePanel);
    name.scene().addPicture("comic/name", Point{});
    name.cast(name.scene(), bossLook, Motion::Wave, {118, 262}, 1.95);
    name.ink();

    auto& club = addPanel<ComicPanel>("", 1, clubPanel);
    club.scene().addPicture("comic/club", Point{});
    club.cast(club.scene(), bossLook, Motion::Proud, {104, 196}, 1.3);
    club.ink();

    auto& crush = addPanel<ComicPanel>("", 1, crushPanel);
    crush.scene().addPicture("comic/crush", Point{});
    // The order of casting is the order of depth: he is added first and stands behind the boss.
    crush.cast(crush.scene(), doruvLook, Motion::Pose, {196, 170}, 1.18, true);
    crush.cast(crush.scene(), bossLook, Motion::Swoon, {70, 236}, 1.6);
    crush.ink();

    auto& dancer = addPanel<ComicPanel>("", 1, dancerPanel);
    dancer.scene().addPicture("comic/dancer", Point{});
    dancer.cast(dancer.scene(), doruvLook, Motion::PoleDance, {118, 166}, 1.1);
    dancer.ink();

    auto& champagne = addPanel<ComicPanel>("", 1, champagnePanel);
    champagne.scene().addPicture("comic/champagne", Point{});
    champagne.cast(champagne.scene(), bossLook, Motion::Groove, {72, 224}, 1.35);
    champagne.cast(champagne.scene(), doruvLook, Motion::Groove, {172, 218}, 1.3, true);
    champagne.ink();

    // This assigns the whole array and sets the last five entries to null, so the first page has
    // to be built before the other two fill theirs in.
    byCaption_ = {&name, &club, &crush, &dancer, &champagne};
}

void ComicBook::buildSecondPage() {
    // The order of the four is the order of the page: the picture of the couple comes first.
    auto& wife = addPanel<AnimatedPanel>("boxx_1", 2, wifePanel);
    auto& caught = addPanel<AnimatedPanel>("boxx_2", 2, caughtPanel);
    auto& shrug = addPanel<AnimatedPanel>("boxx_3", 2, shrugPanel);
    auto& fired = addPanel<AnimatedPanel>("boxx_4", 2, firedPanel);
    animated_ = {&wife, &caught, &shrug, &fired};

    // Moe walks in on them.
    for (int look = 1; look <= 2; ++look) {
        Widget& scene = caught.look(look);
        const bool walkedIn = look == 2;
        scene.addPicture("comic/caught_" + std::to_string(look), Point{});
        // He is only in the second look, and is cast first so that he stands behind the couple.
        if (walkedIn) caught.cast(scene, moeLook, Motion::Angry, {358, 178}, 1.0, true);
        caught.cast(scene, bossLook, walkedIn ? Motion::Shocked : Motion::Swoon, {150, 222}, 1.45);
        caught.cast(scene, doruvLook, walkedIn ? Motion::Shocked : Motion::Swoon, {222, 218}, 1.4, true);
    }
    caught.ink();

    // Their wedding picture, and its glass in pieces.
    for (int look = 1; look <= 2; ++look) {
        Widget& scene = wife.look(look);
        scene.addPicture("comic/wife_" + std::to_string(look), Point{});
        Widget& photo = scene.addGroup("");
        // The mask crops the couple to the photograph. The glass is added to the scene after it,
        // so it lies over them uncropped.
        photo.mask = Rect{88, 14, 172, 150};
        wife.cast(photo, moeLook, look == 1 ? Motion::Proud : Motion::Angry, {146, 196}, 1.05);
        wife.cast(photo, doruvLook, look == 1 ? Motion::Pose : Motion::Shrug, {206, 194}, 1.0, true);
        scene.addPicture("comic/wifeglass_" + std::to_string(look), Point{});
    }
    wife.ink();

    for (int look = 1; look <= 2; ++look) {
        Widget& scene = shrug.look(look);
        scene.addPicture("comic/shrug_" + std::to_string(look), Point{});
        shrug.cast(scene, bossLook, Motion::Shrug, {125, 262}, 1.95);
    }
    shrug.ink();

    // Shown the door, and the door shut behind him.
    for (int look = 1; look <= 2; ++look) {
        Widget& scene = fired.look(look);
        scene.addPicture("comic/fired_" + std::to_string(look), Point{});
        // He is left out of the second look, where the door is shut.
        if (look == 1) fired.cast(scene, moeLook, Motion::Point, {306, 160}, 0.95, true);
        fired.cast(scene, bossLook, Motion::Sad, {150, 214}, 1.3);
    }
    fired.ink();

    // The index is the caption number less one, and it does not follow the panel numbers: caption
    // 6 shows `boxx_2` and caption 7 shows `boxx_1`.
    byCaption_[5] = &caught;
    byCaption_[6] = &wife;
    byCaption_[7] = &shrug;
    byCaption_[8] = &fired;
}

void ComicBook::buildLastPage() {
    auto& empire = addPanel<ComicPanel>("", 3, empirePanel);
    empire.scene().addPicture("comic/empire_1", Point{});
    // It lies over the first picture but behind the boss, who is cast after it, so finale() can
    // change the background by showing it.
    dawn_ = &empire.scene().addPicture("comic/empire_2", Point{});
    dawn_->visible = false;
    hero_ = &empire.cast(empire.scene(), bossLook, Motion::Proud, {388, 430}, 2.6);
    for (const Point from : {Point{250, 380}, Point{560, 380}}) {
        auto& confetti = empire.scene().add<Confetti>("", root(), Confetti::Variant::Upward);
        confetti.moveTo(from);
        confetti.setScale(1.4);
        confetti_.push_back(&confetti);
    }
    empire.ink();
    byCaption_[9] = &empire;
}

void ComicBook::showCaption(int caption) {
    if (caption < 1 || caption > static_cast<int>(byCaption_.size())) return;
    for (const auto& [panel, page] : panels_) {
        if (panel != byCaption_[static_cast<std::size_t>(caption - 1)]) continue;
        // The page never goes back. Caption 6 raises it from 1 to 2, and the next prog() sends the
        // five panels of the first page away.
        page_ = std::max(page_, page);
        // The animated panels come when they are started, not with their captions.
        if (dynamic_cast<AnimatedPanel*>(panel) == nullptr) panel->reveal();
    }
}

void ComicBook::startPanel(int number) {
    if (number < 1 || number > static_cast<int>(animated_.size())) return;
    animated_[static_cast<std::size_t>(number - 1)]->start();
}

// This changes the last picture but does not reveal it; caption 10 has to come first.
void ComicBook::finale() {
    dawn_->visible = true;
    hero_->perform(Motion::Cheer);
    for (Confetti* confetti : confetti_) confetti->gotoAndStop(2);
}

void ComicBook::prog() {
    for (const auto& [panel, page] : panels_) {
        // Repeated at every update without effect, since it only sets a flag. page_ starts at 0,
        // so nothing turns before the first caption.
        if (page < page_) panel->turnAway();
    }
}

}  // namespace velmora::frontend
