/*
 * Turns a panel number into a newly built page for the interface and hands its ownership to the
 * caller. Construction mode is dealt with first, then a single switch picks the page. Four of the
 * pages come from builder functions and the others are constructed directly, but all of them
 * receive the same root.
 */
#include "interface/panel_host.h"

#include "interface/panels/construction_panels.h"
#include "interface/panels/employee_panels.h"
#include "interface/panels/hud_bar.h"
#include "interface/panels/menu_panels.h"
#include "interface/panels/office_panels.h"
#include "interface/panels/promotion_panels.h"
#include "interface/panels/reward_panels.h"
#include "interface/panels/roster_panel.h"
#include "interface/panels/safe_panels.h"
#include "interface/panels/shared_pages.h"
#include "interface/panels/stock_panels.h"
#include "interface/panels/upgrade_panels.h"

namespace velmora::interface {

// A page is built afresh at each call, so anything that must outlast a panel has to be kept
// outside it, for instance in the root. The result can be null and must be checked before use.
std::unique_ptr<widgets::Page> makePanel(GameRoot& root, int number) {
    using shell::Panel;
    // Comes before the switch so that the mode is settled for the coming panel before that panel's
    // constructor runs. It is also called for a number that yields no page.
    endConstructionModeFor(root, static_cast<Panel>(number));
    switch (static_cast<Panel>(number)) {
        case Panel::Hud: return std::make_unique<HudBar>(root);
        case Panel::GameMenu: return std::make_unique<GameMenu>(root);
        case Panel::Options: return makeOptionsPanel(root);
        case Panel::Language: return makeLanguagePanel(root);
        case Panel::TopClubs: return makeTopClubsPanel(root);
        case Panel::BestClub: return makeBestClubPanel(root);
        case Panel::LeaveGame: return std::make_unique<LeaveGamePanel>(root);
        case Panel::Roster: return std::make_unique<RosterPanel>(root);
        case Panel::Fire: return std::make_unique<FirePanel>(root);
        case Panel::Achievements: return std::make_unique<AchievementsPanel>(root);
        case Panel::AchievementDone: return std::make_unique<AchievementDonePanel>(root);
        case Panel::RatingOffer: return std::make_unique<RatingOffer>(root);
        case Panel::LevelUp: return std::make_unique<LevelUpPanel>(root);
        case Panel::BossCard: return std::make_unique<BossCard>(root);
        case Panel::EmployeeCard: return std::make_unique<EmployeeCard>(root);
        case Panel::TimeSkip: return std::make_unique<TimeSkipPanel>(root);
        case Panel::StaffAtWork: return std::make_unique<StaffAtWorkPanel>(root);
        case Panel::OutfitShop: return std::make_unique<OutfitShop>(root);
        case Panel::Safe: return std::make_unique<SafePanel>(root);
        case Panel::SafeUpgrade: return std::make_unique<SafeUpgradePanel>(root);
        case Panel::Office: return std::make_unique<OfficeMenu>(root);
        case Panel::Bills: return std::make_unique<BillsPanel>(root);
        case Panel::PoliceBill: return std::make_unique<PoliceBillPanel>(root);
        case Panel::LiquorStock: return std::make_unique<LiquorStockPanel>(root);
        case Panel::GetCash: return std::make_unique<GetCashPanel>(root);
        case Panel::Seizure: return std::make_unique<SeizureNotice>(root);
        case Panel::Construction: return std::make_unique<ConstructionPanel>(root);
        case Panel::ObjectUpgrade: return std::make_unique<ObjectUpgradePanel>(root);
        case Panel::ExteriorUpgrade: return std::make_unique<ExteriorUpgradePanel>(root);
        case Panel::UpgradeTimer: return std::make_unique<UpgradeTimerPanel>(root);
        case Panel::Promotions: return std::make_unique<PromotionsPanel>(root);
        case Panel::NotorietyGain: return std::make_unique<NotorietyGainPanel>(root);
        case Panel::Billboard: return std::make_unique<BillboardPanel>(root);
        // Catches numbers without a case of their own. Because of it a new `Panel` value that is
        // not added above still compiles, and simply gives no page.
        default: return nullptr;
    }
}

}  // namespace velmora::interface
