/*
 * Makes sure that each picture name found in the icon sets has an SVG file among the assets. Names
 * are found by trying the numbers 0 to 99 and skipping those that give an empty name, so gaps do
 * no harm, but an icon numbered 100 or more would go unchecked.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/paths.h"
#include "widgets/icon.h"

namespace velmora::widgets {
namespace {

/// The names that the numbers 0 to 99 of one set of icons stand for.
template <class Set>
std::vector<std::string> namesOf() {
    std::vector<std::string> names;
    for (int number = 0; number < 100; ++number)
        if (const std::string_view name = pictureOf(static_cast<Set>(number)); !name.empty())
            names.emplace_back(name);
    return names;
}

TEST(Icons, EveryIconThatANumberNamesIsDrawn) {
    std::vector<std::string> names;
    for (const auto& set : {namesOf<Icon>(), namesOf<OfficeIcon>(), namesOf<RosterIcon>(),
                            namesOf<FeedIcon>(), namesOf<StaffIcon>()})
        names.insert(names.end(), set.begin(), set.end());
    // Without any names no file could be missing, and the test would pass for nothing.
    EXPECT_GT(names.size(), 60u);
    std::vector<std::string> missing;
    for (const std::string& name : names)
        if (!std::filesystem::is_regular_file(testing::assetsDir() / "art" / (name + ".svg")))
            missing.push_back(name);
    EXPECT_THAT(missing, ::testing::IsEmpty());
    EXPECT_EQ(pictureOf(Icon::None), "");
}

}  // namespace
}  // namespace velmora::widgets
