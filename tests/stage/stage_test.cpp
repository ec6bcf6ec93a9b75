/*
 * Checks the order of work in a frame, input, hit testing, drawing, pictures and named paths on a
 * small tree built afresh for each test. Logger clips write their steps into one shared log, from
 * which the tests read the order of events. Input is given between calls to runFrame, and its
 * effect is checked once the frames have run.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>

#include <fstream>

#include "stage/draw_list.h"
#include "stage/shapes.h"
#include "support/paths.h"

namespace velmora::stage {
namespace {

using ::testing::ElementsAre;

// With three frames and play() called at once, the first runFrame takes it to frame 2. It keeps a
// reference to the log and writes to it even when destroyed.
class Logger : public Clip {
public:
    explicit Logger(std::vector<std::string>& log) : Clip(3), log_(log) { play(); }
    ~Logger() override { log_.push_back(name() + " gone"); }
    std::function<void()> onProg;

protected:
    void frameScript(int frame) override { log_.push_back(name() + " frame " + std::to_string(frame)); }
    void prog() override {
        if (onProg) onProg();
        log_.push_back(name() + " prog");
    }

private:
    std::vector<std::string>& log_;
};

struct StageTest : ::testing::Test {
    StageTest() { stage.show(root); }

    // Declared before root because members are destroyed in reverse order: Loggers still in root
    // write their last line here.
    std::vector<std::string> log;
    testing::TempDir folder;
    Art art{folder.path()};
    Stage stage{art};
    Clip root;
};

TEST_F(StageTest, AFrameRunsScriptsThenChildrenThenOwnersThenHandlersAndDestroysLast) {
    auto& owner = root.add<Logger>("owner", log);
    owner.add<Logger>("button", log);
    auto& later = root.add<Logger>("later", log);
    // Removes a sibling whose frame script has run but whose prog has not. So "later prog" never
    // appears, and "later gone" waits until after the handlers.
    owner.onProg = [&] { root.remove(later); };
    stage.afterClips = [&] { log.emplace_back("handlers"); };
    stage.runFrame();
    EXPECT_THAT(log, ElementsAre("button frame 2", "owner frame 2", "later frame 2", "button prog",
                                 "owner prog", "handlers", "later gone"));
}

TEST_F(StageTest, ClipsRunInTheirOrderOfTheFrameAfterTheyComeMoveOrGo) {
    auto& first = root.add<Logger>("first", log);
    root.add<Fill>("", Rect{0, 0, 1, 1}, Color{});
    auto& second = root.add<Logger>("second", log);
    // Runs one frame and keeps only the prog lines, so frame scripts and destruction do not blur
    // the order. The log is returned as a copy.
    const auto progs = [&] {
        log.clear();
        stage.runFrame();
        std::erase_if(log, [](const std::string& line) { return !line.ends_with(" prog"); });
        return log;
    };
    EXPECT_THAT(progs(), ElementsAre("first prog", "second prog"));
    root.bringToFront(first);
    EXPECT_THAT(progs(), ElementsAre("second prog", "first prog"));
    second.add<Logger>("inner", log);
    EXPECT_THAT(progs(), ElementsAre("inner prog", "second prog", "first prog"));
    root.remove(second);
    EXPECT_THAT(progs(), ElementsAre("first prog"));
}

TEST_F(StageTest, AnInstantClickIsHeldForTwoFramesWhereItBegan) {
    int clicks = 0;
    root.add<HitArea>("bt", Rect{0, 0, 50, 50}).onClick = [&] { ++clicks; };
    stage.input().press({10, 10});
    stage.input().release();
    // Sent before any frame has run. The held click must still report {10, 10}, and must still
    // count although the pointer has left the area.
    stage.input().move({400, 400});
    for (int frame = 0; frame < 2; ++frame) {
        stage.runFrame();
        EXPECT_TRUE(stage.input().down());
        EXPECT_EQ(stage.input().pointer(), (Point{10, 10}));
    }
    stage.runFrame();
    EXPECT_FALSE(stage.input().down());
    EXPECT_EQ(clicks, 1);
}

TEST_F(StageTest, APressOnSomethingThatLeavesClicksNothing) {
    int clicks = 0;
    root.add<HitArea>("behind", Rect{0, 0, 50, 50}).onClick = [&] { ++clicks; };
    auto& front = root.add<HitArea>("front", Rect{0, 0, 50, 50});
    stage.input().press({10, 10});
    stage.runFrame();
    root.remove(front);
    stage.input().release();
    // One frame more than an instant click is held, so a late click on the area behind would be
    // counted too.
    for (int frame = 0; frame < 3; ++frame) stage.runFrame();
    EXPECT_EQ(clicks, 0);
}

TEST_F(StageTest, HitsFollowShapeTransformAndMask) {
    auto& group = root.add<Clip>("group");
    group.moveTo({100, 100});
    group.setScale(2);
    group.add<Area>("diamond", std::vector<Point>{{-10, 0}, {0, -10}, {10, 0}, {0, 10}});
    // With scale 2 and origin 100, this point is (7.5, 0) in the group: 7.5 + 0 is within 10, so
    // inside the diamond. The next one is (7.5, 7.5), whose sum of 15 is outside, though still in
    // the bounding box.
    EXPECT_TRUE(group.hitTest({115, 100}));
    EXPECT_FALSE(group.hitTest({115, 115}));
    // Ten wide from -10, the mask ends at x = 0, so 7.5 is now cut off.
    group.mask = Rect{-10, -10, 10, 20};
    EXPECT_FALSE(group.hitTest({115, 100}));
}

TEST_F(StageTest, DrawsInChildOrderWithInheritedAlphaAndSkipsWhatCannotBeSeen) {
    root.alpha = 0.5;
    auto& red = root.add<Fill>("", Rect{0, 0, 9, 9}, Color::rgb(0xff0000));
    root.add<Fill>("", Rect{0, 0, 9, 9}, Color::rgb(0x0000ff));
    root.add<Fill>("", Rect{900, 0, 9, 9}, Color{});
    root.add<Fill>("", Rect{0, 0, 9, 9}, Color{}).visible = false;
    root.bringToFront(red);
    DrawList list;
    stage.render(list);
    // Red and blue remain; the others are at x = 900 or invisible. Red was added first but is
    // drawn last after bringToFront, with the root's alpha.
    ASSERT_EQ(list.items().size(), 2U);
    EXPECT_EQ(list.items().back().state.color, Color::rgb(0xff0000, 0.5));
}

TEST_F(StageTest, PicturesStateTheirOriginAndSwapColoursInOnePass) {
    std::ofstream(folder.path() / "dot.svg")
        << R"(<svg viewBox="-4 -8 8 10"><a b="#111111" c="#222222"/></svg>)";
    std::ofstream(folder.path() / "broken.svg") << "<svg/>";
    // The first swap yields a colour that the second one replaces. Done one after the other, they
    // would turn both attributes into #333333.
    const Picture& swapped = art.picture("dot", {{0x111111, 0x222222}, {0x222222, 0x333333}});
    EXPECT_EQ(swapped.bounds, (Rect{-4, -8, 8, 10}));
    EXPECT_THAT(swapped.source(), ::testing::HasSubstr(R"(b="#222222" c="#333333")"));
    EXPECT_THROW(art.picture("broken"), std::runtime_error);
    EXPECT_THROW(art.picture("missing"), std::runtime_error);
}

TEST_F(StageTest, PathsReadAndWriteThroughNamedChildren) {
    auto& box = root.add<Clip>("box", 5);
    box.add<TextField>("txx", Rect{}, TextStyle{}, "<b>");
    const Field top = Field::of(root);
    // A number far beyond int must end at the last frame, 5, so it has to be limited before it is
    // converted.
    top.at("box.frame").write(1e300);
    EXPECT_EQ(box.frame(), 5);
    EXPECT_EQ(top.at("box.txx").text(), "<b>");
    // A path that breaks off halfway gives an empty Field instead of throwing.
    EXPECT_FALSE(top.at("box.nothing.x"));
}

}  // namespace
}  // namespace velmora::stage
