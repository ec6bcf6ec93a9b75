#pragma once

#include <memory>

#include "widgets/page.h"

namespace velmora::frontend {

/// The positions of `menuu`. Both 1 and 2 show the home page.
enum class MainPage {
    Home = 1,
    HomeAgain,
    Options,
    Language,
    Credits,
    ExistingGame,
    Title,
    Connect,
    TestingStart = 10
};
/// The positions of `submenuu`.
enum class SubPage { RankMap = 2, Options, Language, Leave, TopClubs };

/// The title, the home page or the credits.
std::unique_ptr<widgets::Page> makeHomePage(GameRoot& root, MainPage position);
/// One of the three pages that decide how a game starts.
std::unique_ptr<widgets::Page> makeStartPage(GameRoot& root, MainPage position);
std::unique_ptr<widgets::Page> makeRankMap(GameRoot& root);
std::unique_ptr<widgets::Page> makeLeavePage(GameRoot& root);

/// Puts the comic that opens a new game on the stage.
void showIntro(GameRoot& root);

}  // namespace velmora::frontend
