#pragma once

#include "shell/game_root.h"
#include "widgets/icon.h"

// How the club talks to the player. All of it may be called under any panel.
namespace velmora::club {

void activityGo(GameRoot& root, std::string_view text, widgets::FeedIcon icon);
void dialGo(GameRoot& root, texts::Line line, shell::Sfx voice = shell::Sfx::None);

/// The full-screen flash `fx`, and its fainter second half.
void flash(GameRoot& root);
void softFlash(GameRoot& root);

/// Shows the picture "bubbles/<icon>" over the character in slot `owner`.
void bubbleGo(GameRoot& root, int owner, int icon, double ticks = 75);
void clearBubble(GameRoot& root, int owner);

/// Throws notoriety stars from a point of the scene.
void starsGo(GameRoot& root, stage::Point source, int count);

}  // namespace velmora::club
