#include <array>

#include "desktop/process.h"
#include "desktop/program.h"
#include "desktop/temp_dir.h"
#include "drive/driver.h"
#include "sheets/sheet.h"

namespace {

using namespace velmora;

struct Page {
    const char* name;
    void (*layOut)(sheets::Sheet&);
};

constexpr std::array pages{
    Page{"looks", sheets::layOutLooks},
    Page{"animations", sheets::layOutAnimations},
    Page{"style-sheet", sheets::layOutStyleSheet},
    Page{"club-level-1", sheets::layOutClubLevel1},
    Page{"club-level-3", sheets::layOutClubLevel3},
    Page{"club-pictures", sheets::layOutClubPictures},
};

/// Each sheet gets a new game of its own, so it may change the record or build a scene.
void draw(const Page& page, const std::filesystem::path& folder) {
    const desktop::TempDir data;
    drive::Driver driver({.assets = desktop::findAssets(), .dataDir = data.path()});
    GameRoot& root = driver.game().root();
    auto& sheet = root.add<sheets::Sheet>("", root);
    page.layOut(sheet);
    // Buttons put their faces on in their first frames.
    driver.frames(2);
    sheet.save(folder / (std::string(page.name) + ".png"));
}

}  // namespace

// Only setting up the command line can throw past runProgram, and only for want of memory.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    std::filesystem::path folder = "docs";
    std::vector<std::string> wanted;
    std::vector<std::string> names;
    names.reserve(std::size(pages));
    for (const Page& page : pages) names.emplace_back(page.name);

    CLI::App commandLine("Draws the pictures in docs/ from the game's own assets.", "velmora-sheets");
    commandLine.add_option("--out", folder, "The folder to write to")->check(CLI::ExistingDirectory);
    commandLine.add_option("sheets", wanted, "Which to draw; all without it")->check(CLI::IsMember(names));
    return desktop::runProgram(commandLine, argc, argv, [&] {
        for (const Page& page : pages) {
            if (wanted.empty() || std::ranges::count(wanted, page.name) > 0) draw(page, folder);
        }
        return EXIT_SUCCESS;
    });
}
