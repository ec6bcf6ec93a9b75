#include "club/scene/camera.h"

#include <gmock/gmock.h>

#include "club/scene/scene.h"
#include "stage/stage.h"
#include "support/running_club.h"

// The view of the club: a drag pans it, a fast one lets go of whom it follows, it shakes and calms down, it
// stays within the club, and what is far off screen is not drawn.
namespace velmora::club {
namespace {

using shell::Panel;
using shell::SceneId;
using stage::Point;

class Camera : public testing::RunningClub {
protected:
    Camera() {
        enter();
        free();
        const stage::Rect limits = cnt().limits();
        // Half way between the bounds, so that no limit holds the view.
        middle = {(stage::stageWidth - limits.right() - limits.x) / 2,
                  (stage::stageHeight - limits.bottom() - limits.y) / 2};
        root.cntSx = middle.x;
        root.cntSy = middle.y;
    }

    Scene& cnt() { return scene(root); }
    void free() {
        root.camWhat = {};
        root.persoOn = 0;
    }
    Point target() const { return {root.cntSx, root.cntSy}; }
    /// Moves the pointer by (dx, dy) and runs a frame; returns how far the view's target went.
    Point dragBy(double dx, double dy) {
        pointer = pointer + Point{dx, dy};
        root.display.input().move(pointer);
        const Point before = target();
        game.frames(1);
        return target() - before;
    }

    Point middle;
    /// Over the car park, where nobody can be picked.
    Point pointer{620, 420};
};

TEST_F(Camera, ADragPansFromItsSecondFrameAndOnlyAFastOneLetsGoOfTheFollowed) {
    root.display.input().move(pointer);
    game.frames(1);
    root.display.input().press(pointer);
    const Point before = target();
    game.frames(1);
    EXPECT_EQ(target(), before) << "the first frame of a press never pans";
    EXPECT_EQ(dragBy(6, 0), (Point{9, 0}));
    EXPECT_EQ(dragBy(-3, 3), (Point{-4.5, 4.5}));

    // Following recomputes the target each frame, so a slow drag leaves the follow in place.
    root.camWhat = SceneId::character(1);
    root.persoOn = 1;
    dragBy(3, 3);
    EXPECT_EQ(root.camWhat, SceneId::character(1));
    EXPECT_EQ(root.persoOn, 1);
    EXPECT_TRUE(root.fromDrag == false);
    dragBy(11, 0);
    EXPECT_EQ(root.camWhat, SceneId{});
    EXPECT_EQ(root.persoOn, 0);
    EXPECT_TRUE(root.fromDrag);

    root.display.input().release();
    game.frames(3);
    EXPECT_FALSE(root.fromDrag);
}

TEST_F(Camera, ThePanelsThatKeepTheViewAliveLetOnlyConstructionBeDragged) {
    struct Case {
        Panel panel;
        bool drags;
    };
    for (const Case& shown : {Case{Panel::Construction, true}, Case{Panel::ObjectUpgrade, false}}) {
        root.pausedd = true;
        free();
        root.cntSx = middle.x;
        root.cntSy = middle.y;
        const Point before = target();
        moveCamera(root, shown.panel);
        root.pressed = true;
        root.pressedTimer = 5;
        root.lastPosiX = root.display.input().pointer().x - 6;
        root.lastPosiY = root.display.input().pointer().y;
        moveCamera(root, shown.panel);
        EXPECT_EQ(target().x - before.x, shown.drags ? 9 : 0) << static_cast<int>(shown.panel);
        root.pressed = false;
    }
    // Paused on the HUD bar, nothing moves the view.
    root.pausedd = true;
    root.cntSx = 1e6;
    moveCamera(root, Panel::Hud);
    EXPECT_EQ(root.cntSx, 1e6);
}

TEST_F(Camera, TheViewStaysWithinTheClubAndAShakeCalmsDown) {
    const stage::Rect limits = cnt().limits();
    root.cntSx = 1e6;
    root.cntSy = -1e6;
    game.frames(1);
    EXPECT_EQ(target(), (Point{-limits.x, stage::stageHeight - limits.bottom()}));

    root.cntSx = middle.x;
    root.cntSy = middle.y;
    game.frames(40);
    root.shake = 100;
    double widest = 0;
    int frames = 0;
    for (; root.shake > 0 && frames < 100; ++frames) {
        game.frames(1);
        widest = std::max(widest, std::abs(cnt().x - middle.x));
    }
    // It loses 1.6 a frame in the club view, and moves by up to half its strength each way.
    EXPECT_EQ(frames, 63);
    EXPECT_GT(widest, 10);
    EXPECT_LE(widest, 80);
    EXPECT_EQ(target(), middle) << "a shake moves the view, not where it is going";
}

TEST_F(Camera, FurnitureFarOffScreenIsHiddenAndShownAgainWhenNear) {
    stage::Node& table = *cnt().find(Scene::tableId(1));
    const Point at = table.position();
    const double width = table.bounds().width;
    const auto viewWith = [&](double screenX) {
        cnt().x = screenX - at.x;
        cnt().y = stage::stageHeight / 2.0 - at.y;
        visCheckGo(root);
        return table.visible;
    };
    EXPECT_TRUE(viewWith(400));
    EXPECT_TRUE(viewWith(-0.7 * width)) << "within three quarters of its width of the edge";
    EXPECT_FALSE(viewWith(-2 * width));
    EXPECT_FALSE(viewWith(stage::stageWidth + 2 * width));
    EXPECT_TRUE(viewWith(stage::stageWidth + 0.7 * width));
}

}  // namespace
}  // namespace velmora::club
