#pragma once

#include <memory>

#include "widgets/page.h"

// The panels that the front end's menus show too, and the one that ends the climb.
namespace velmora::interface {

std::unique_ptr<widgets::Page> makeOptionsPanel(GameRoot& root);
std::unique_ptr<widgets::Page> makeLanguagePanel(GameRoot& root);
std::unique_ptr<widgets::Page> makeTopClubsPanel(GameRoot& root);
std::unique_ptr<widgets::Page> makeBestClubPanel(GameRoot& root);

}  // namespace velmora::interface
