/*
 * Puts the two menu holders on the stage and decides which page a position number stands for. Both
 * entry points go through showMenu, which places a holder with its page factory, dresses it and
 * sends it to its first position. The root keeps the returned pointers, and PromoBox reads the
 * holders' frames through them to recognise the hub pages.
 */
#include "frontend/menus.h"

#include "frontend/pages.h"
#include "frontend/street.h"
#include "interface/panels/shared_pages.h"

namespace velmora::frontend {
namespace {

std::unique_ptr<widgets::Page> makeMainPage(GameRoot& root, int number) {
    // Positions 1, 2, 5 and 7 take the default branch, and so does 9, which has no enumerator.
    switch (const auto position = static_cast<MainPage>(number)) {
        case MainPage::Options: return interface::makeOptionsPanel(root);
        case MainPage::Language: return interface::makeLanguagePanel(root);
        case MainPage::ExistingGame:
        case MainPage::Connect:
        case MainPage::TestingStart: return makeStartPage(root, position);
        default: return makeHomePage(root, position);
    }
}

std::unique_ptr<widgets::Page> makeSubPage(GameRoot& root, int number) {
    switch (static_cast<SubPage>(number)) {
        case SubPage::RankMap: return makeRankMap(root);
        case SubPage::Options: return interface::makeOptionsPanel(root);
        case SubPage::Language: return interface::makeLanguagePanel(root);
        case SubPage::Leave: return makeLeavePage(root);
        case SubPage::TopClubs: return interface::makeTopClubsPanel(root);
    }
    // SubPage runs from 2 to 6, so position 1 or 7 ends here without a page.
    return nullptr;
}

stage::Clip* showMenu(GameRoot& root, std::string name, widgets::Holder::Factory pages, int position,
                      void (*scenery)(widgets::Widget&) = nullptr) {
    auto& menu = root.place<widgets::Holder>(std::move(name), root, std::move(pages));
    menu.addPicture("ui/backdrop", stage::stageRect);
    // Scenery goes in after the backdrop and before the holder first moves to a position.
    if (scenery != nullptr) scenery(menu);
    menu.gotoAndStop(position);
    return &menu;
}

}  // namespace

void showMainMenu(GameRoot& root) {
    // Every page of the main menu stands on the club's stage, which the title's wall hides.
    root.menuu = showMenu(root, "menuu", makeMainPage, static_cast<int>(MainPage::Title),
                          [](widgets::Widget& menu) { menu.addPicture("front/home"); });
}

void showSubMenu(GameRoot& root) {
    root.submenuu = showMenu(root, "submenuu", makeSubPage, static_cast<int>(SubPage::RankMap), addStreet);
}

}  // namespace velmora::frontend
