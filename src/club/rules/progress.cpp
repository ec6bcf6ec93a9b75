/*
 * Carries the club's slow progress: trainings and constructions that end, the notoriety that rises
 * and fades, and promotions that open with rank. Upgrades and notoriety are tied together, since
 * item levels set a floor that checkNotoriety restores after ageNotoriety has worn it down.
 * Countdowns rest at zero or below, and completion is noticed only in the call that crosses zero.
 */
#include "club/rules/progress.h"

#include "club/overlay/feedback.h"
#include "club/panel_slot.h"
#include "shell/sound.h"
#include "shell/wording.h"
#include "texts/upper_case.h"

namespace velmora::club {
namespace {

using shell::Item;
using shell::Sfx;
using texts::Text;

Text feedName(Item item) {
    switch (item) {
        case Item::Dancefloor: return Text::FeedDancefloor;
        case Item::Bar1:
        case Item::Bar2: return Text::FeedBar;
        case Item::Urinals: return Text::FeedUrinal;
        case Item::Safe: return Text::FeedSafe;
        case Item::Lockers: return Text::FeedLocker;
        case Item::Cabins: return Text::FeedCabin;
        case Item::DressingTable: return Text::FeedDressingTable;
        case Item::Facade: return Text::FeedExterior;
        case Item::Parking: return Text::FeedParking;
        default: return Text::FeedTable;
    }
}

/// Whether a running countdown ends with these ticks.
bool ends(double& timer, double ticks) {
    // An idle timer must not complete again. With 20 left and 30 ticks the call returns true and
    // leaves -10, and the next one returns false.
    if (!(timer > 0)) return false;
    timer -= ticks;
    return timer <= 0;
}

void raiseLevel(GameRoot& root, double& level, double top, const std::string& subject) {
    level = std::min(level + 1, top);
    activityGo(root, subject + " " + shell::tx(root, Text::JustGotUpgraded), widgets::FeedIcon::Upgraded);
    shell::sfxGo(root, Sfx::UpgradeDone);
}

}  // namespace

Sfx pleasedVoice(shell::StaffType type) {
    if (shell::isWoman(type)) return Sfx::WomanPleased;
    return type == shell::StaffType::Bouncer ? Sfx::BouncerPleased : Sfx::BusboyPleased;
}

void checkUpgradesTimer(GameRoot& root, double step) {
    shell::Record& userVars = root.userVars;
    const double ticks = step * root.slowmotion;
    for (const shell::Row row : shell::allRows) {
        // Training stands still for a row that is not hired, because its timer is not touched.
        if (!userVars.hired(row) || !ends(userVars[key::staffUpTimer(row)], ticks)) continue;
        raiseLevel(root, userVars[key::staffLvl(row)], shell::topStaffLevel,
                   texts::upperCase(shell::nameOf(root, row)));
        shell::sfxGo(root, pleasedVoice(row.type));
    }
    for (const Item item : shell::allItems) {
        double& timer = userVars[key::upTimer(item)];
        // One countdown gives one level, however many ticks a long absence brings.
        if (ends(timer, ticks)) {
            raiseLevel(
                root, userVars[key::level(item)], shell::topItemLevel,
                shell::tx(root, Text::Your) + " " + shell::tx(root, feedName(item), shell::Case::Upper));
        }
        if (timer < 0) timer = 0;
    }
}

void checkNotoriety(GameRoot& root) {
    double points = 0;
    for (const Item item : shell::allItems) {
        // Level 1 gives nothing. At level 3 an exterior item gives 12.5 points and another item
        // 1.5625; together that is 28 percent of the 50 points that make 100, and a floor of
        // 14.5525.
        points += (root.userVars.level(item) - 1) * (shell::isExterior(item) ? 25.0 / 4 : 25.0 / 32);
    }
    root.clubUpgradesPerc = rounded(points * 100 / 50);
    double& notoriety = root.userVars[key::notoriety];
    notoriety = std::max(notoriety, points + 0.49);
}

void ageNotoriety(GameRoot& root) {
    shell::Record& userVars = root.userVars;
    double& notoriety = userVars[key::notoriety];
    notoriety = std::min(notoriety, 100.0);
    // While the lock time runs, notoriety holds still. After that it loses 0.02 a frame at normal
    // speed, one point in 50 frames.
    if (userVars[key::notorietyTimer] > 0) {
        userVars[key::notorietyTimer] -= root.slowmotion;
    } else if (notoriety > 0) {
        notoriety -= 0.02 * root.slowmotion;
    }
    for (int promotion : oneTo(shell::promotionCount)) {
        if (!(userVars[key::notorietyTimerOf(promotion)] > 0)) continue;
        userVars[key::notorietyTimerOf(promotion)] -= root.slowmotion;
        // Marks the promotion as tried, which the achievement for trying them all reads.
        userVars.setFlag(key::promoDid(promotion), true);
    }
}

void checkUnlockPromo(GameRoot& root) {
    if (!hudShown(root) || root.dialOn != texts::Line::None || root.pausedd || tutorialStep(root) != 0)
        return;
    shell::Record& userVars = root.userVars;
    int unlocked = 0;
    for (int promotion : oneTo(shell::promotionCount)) {
        // A smaller rank is better. The loop does not stop at a match, so the highest open
        // promotion wins: at rank 13 with the first three locked, the third opens now and the
        // others in later calls.
        if (!userVars.isOff(key::promo(promotion)) || root.rank > promotionRanks[promotion]) continue;
        if (promotion == shell::promotionCount && !(userVars[key::doruvEvents] >= storyComplete)) continue;
        // The tutorial asks for the first promotion, so the player must be able to afford it.
        if (promotion == 1) userVars[key::cash] = std::max(userVars[key::cash], root.cost.marketingAds[1]);
        unlocked = promotion;
    }
    if (unlocked == 0) return;

    dialGo(root, texts::Line::PromotionAvailable);
    userVars.setFlag(key::promo(unlocked), true);
    // The first promotion is only spoken of. Later ones pause the club and open their panel, which
    // also holds back the next unlock until the HUD is back.
    if (unlocked == 1) return;
    root.pausedd = true;
    root.fromPromoUnlock = unlocked;
    openPanel(root, shell::Panel::Promotions);
}

}  // namespace velmora::club
