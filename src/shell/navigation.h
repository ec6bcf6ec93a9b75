#pragma once

namespace velmora::shell {

class GameRoot;

/// The frames of the root's timeline. Whoever puts the game together gives each its script.
namespace timeline {
inline constexpr int idle = 2;
inline constexpr int splash = 19;
inline constexpr int mainMenu = 20;
inline constexpr int subMenu = 40;
inline constexpr int loading = 50;
inline constexpr int club = 51;
inline constexpr int cutscenes = 52;
inline constexpr int last = 62;
}  // namespace timeline

/// The number of the comic that opens a new game.
inline constexpr int introCutscene = 11;
inline constexpr int menuFrameRate = 30;

/// Ends the place being left. Nothing is saved, but leaving the club waits for a save still being written.
void gotoClear(GameRoot& root);

/// Waits for a save still being written, wherever it is called from.
void gotoMainMenu(GameRoot& root);
void gotoSubMenu(GameRoot& root);
void gotoLoadingGameplay(GameRoot& root);
void gotoGameplay(GameRoot& root);
void gotoCutScene(GameRoot& root);

}  // namespace velmora::shell
