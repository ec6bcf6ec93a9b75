/*
 * Checks how SvgPool lends out parsed pictures and which of them it keeps. take hands over
 * ownership of a parse, and giveBack returns it to the pool, which holds it for the next taker as
 * long as the budget allows. The budget is set against file sizes, so the fixture pads its files
 * with a comment.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "desktop/svg_pool.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

class Parses : public ::testing::Test {
protected:
    /// A picture whose file is about `bytes` long.
    const stage::Picture& picture(const std::string& name, std::size_t bytes = 200) {
        std::ofstream(folder.path() / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" width="10" height="10">)"
            << "<!--" << std::string(bytes, ' ') << "-->"
            << R"(<rect width="10" height="10"/></svg>)";
        return art.picture(name);
    }

    testing::TempDir folder;
    stage::Art art{folder.path()};
};

TEST_F(Parses, AreLentToOneHolderAtATimeAndKeptWhenGivenBack) {
    SvgPool pool(10'000);
    const stage::Picture& sofa = picture("sofa");
    std::unique_ptr<Svg> first = pool.take(sofa);
    std::unique_ptr<Svg> second = pool.take(sofa);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(&first->picture(), &sofa);
    EXPECT_FALSE(pool.holds(sofa));

    // Remembered just for the comparison below; the pool owns the parse after the next line.
    const Svg* given = first.get();
    pool.giveBack(std::move(first));
    EXPECT_TRUE(pool.holds(sofa));
    // The parse taken here is a temporary that dies with this statement instead of going back, so
    // the pool holds none afterwards.
    EXPECT_EQ(pool.take(sofa).get(), given);
    EXPECT_FALSE(pool.holds(sofa));
}

TEST_F(Parses, BeyondTheBudgetTheLongestUnusedGo) {
    // Room for two files of some 320 bytes.
    SvgPool pool(700);
    const stage::Picture& bar = picture("bar");
    const stage::Picture& stool = picture("stool");
    const stage::Picture& lamp = picture("lamp");
    pool.giveBack(pool.take(bar));
    pool.giveBack(pool.take(stool));
    // Using bar again makes stool the longest unused. Three files of 320 bytes come to 960, over
    // the 700 allowed, so lamp's return pushes stool out and leaves 640.
    pool.giveBack(pool.take(bar));
    pool.giveBack(pool.take(lamp));
    EXPECT_TRUE(pool.holds(bar));
    EXPECT_FALSE(pool.holds(stool));
    EXPECT_TRUE(pool.holds(lamp));

    pool.clear();
    EXPECT_FALSE(pool.holds(bar));
}

TEST_F(Parses, ABrokenPictureIsRefusedByName) {
    std::ofstream(folder.path() / "torn.svg") << "<svg";
    SvgPool pool(1000);
    EXPECT_THAT([&] { (void)pool.take(art.picture("torn")); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("torn.svg")));
}

}  // namespace
}  // namespace velmora::desktop
