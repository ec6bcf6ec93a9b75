/*
 * Builds the panels for one employee: the card with record and choices, the training purchase, the
 * dismissal and the outfit shop. Each works on a single staff row and reads its state from the
 * user variables, where purchases and dismissals are written back. The card opens the training and
 * dismissal panels; cancelling a training returns to the card, while a paid or already running one
 * moves on to the timer panel. Controls are polled in update, and a purchase changes the record
 * only after pay has succeeded.
 */
#include "interface/panels/employee_panels.h"

#include "club/characters/cast.h"
#include "club/panel_slot.h"
#include "club/rules/progress.h"
#include "club/scene/scene.h"
#include "interface/purchase.h"
#include "shell/sound.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using shell::StaffType;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Icon;
using widgets::Motion;
using widgets::Plate;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

// Also the highest outfit number, at which browsing wraps round.
constexpr int prizeOutfit = 17;
/// The lowest uniform of each staff type; strippers choose their own.
constexpr Numbered<int, 4> firstUniform{{0, 41, 1, 18}};
/// The timer panel's word for a training, as against a construction.
constexpr int trainingTimer = 2;

// Takes root as an argument because the constructors call it for their base class, before the
// panel itself exists.
std::string title(const GameRoot& root, Text text) {
    return shell::tx(root, text, shell::Case::Upper);
}

}  // namespace

EmployeeCard::EmployeeCard(GameRoot& root)
    : EmployeePanel(root, "panell_23", slide::fromLeft, title(root, Text::Staff),
                    shell::isWoman(root.staffTypee) ? Motion::Pose : Motion::Proud) {
    // The uniform improves with the level through whole-number division: levels 1 to 3 add 0, 4 to
    // 6 add 1, 7 to 9 add 2 and level 10 adds 3 to the first uniform of the trade. The look is a
    // copy, so it has to be set on the figure again.
    if (row_.type != StaffType::Stripper) {
        widgets::Look look = figure_->look();
        look.clothes = firstUniform[static_cast<int>(row_.type)] + userVars().level(row_) * 3 / 10;
        figure_->setLook(look);
    }
    level_ = &add<LevelBadge>("lvlBoxx", root, Point{column.right() - 36, column.y + 30}, 1.4);
    addStatistics();
    dayOff_ = &add<widgets::DayOffLabel>("dayOff", root, Point{feet.x, 426});
    training_ = &addAmount("timerBoxx", {column.x + 100, 328, 170, 34}, "icons/clock", style::label);
    fire_ = &addButton("mc_2", {column.x, 374, 160, 58}, Tone::Red, Icon::No, tx(Text::Fire));
    upgrade_ =
        &addButton("mc_1", {column.x + 172, 374, 198, 58}, Tone::Green, Icon::Upgrade, tx(Text::Upgrade));
}

// Called from the constructor, so the figures are those of the moment the card is built; update
// does not refresh them.
void EmployeeCard::addStatistics() {
    std::vector lines{std::pair{Text::DaysWorked, key::staffStat_days}};
    if (shell::isWoman(row_.type)) {
        lines.emplace_back(Text::IncomeGenerated, key::staffStat_income);
        lines.emplace_back(Text::NotorietyGenerated, key::staffStat_notoriety);
    }
    if (row_.type == StaffType::Stripper) lines.emplace_back(Text::Performances, key::staffStat_dances);

    // Lines are 36 high and 40 apart, which leaves a gap of 4 between their plates.
    Rect line{column.x, column.y + 78, column.width, 36};
    for (const auto& [label, statistic] : lines) {
        addPlate(Plate::Well, line);
        addText("", {line.x + 14, line.y + 2, 256, 32}, style::body.sized(16).aligned(stage::Align::Left),
                tx(label) + " :");
        addText("", {line.right() - 98, line.y + 2, 84, 32}, style::heading.aligned(stage::Align::Right))
            .setNumber(rounded(userVars()[statistic(row_)]));
        line.y += 40;
    }
    // A short record leaves room for the emblem of the trade.
    if (lines.size() == 1) {
        // The single line means staff who are neither women nor strippers, since both of those add
        // lines above.
        const Point emblem{column.centre().x, 264};
        addPicture("ui/rays", emblem, 0.42).alpha = 0.6;
        add<widgets::StaffTypeIcon>("", root(), row_.type, emblem, 104);
    }
}

void EmployeeCard::setUp() {
    root().pausedd = false;
}

// Level, shift and training time are read afresh each frame, so the card follows changes that
// happen while it is open.
void EmployeeCard::update() {
    const double training = userVars()[key::staffUpTimer(row_)];
    level_->show(userVars().level(row_));
    dayOff_->visible = !userVars().onShift(row_);
    // The parent holds plate, clock and text together, so all of them go when no training runs.
    training_->parent()->visible = training > 0;
    if (training > 0) training_->setText(shell::timerSeqGo(training));
    upgrade_->setEnabled(userVars().level(row_) < shell::topStaffLevel);

    if (back_->takePress()) leave();
    if (upgrade_->takePress()) open(Panel::LevelUp);
    if (fire_->takePress()) open(Panel::Fire);
}

LevelUpPanel::LevelUpPanel(GameRoot& root)
    : EmployeePanel(root, "panell_21", slide::fromAbove, title(root, Text::Upgrade), Motion::Cheer) {
    // Shows the level that the training leads to, held at the top: an employee at level 3 sees 4,
    // one at the top level sees the top level.
    add<LevelBadge>("lvlBoxx", root, Point{column.right() - 36, column.y + 30}, 1.4)
        .show(std::min(userVars().level(row_) + 1, shell::topStaffLevel));
    addText("txx_3", {column.x, column.y + 68, column.width, 46}, style::body,
            tx(Text::UpgradeEmployeeQuestion));

    std::vector benefits{Text::BonusAutonomy, Text::BonusFasterActions};
    // Put in front, so that for women the gain in money is the first line to be read and to
    // arrive.
    if (shell::isWoman(row_.type)) benefits.insert(benefits.begin(), Text::BonusMoreMoney);
    for (const Text benefit : benefits) {
        const auto number = static_cast<int>(bonuses_.size()) + 1;
        // The group starts 2000 to the right, out of view, and update slides it in. Its contents
        // are placed as if the group stood at 0: the lines lie at y 204, 242 and 280, and the
        // third ends at 312, clear of the cash plate at 328.
        Widget& line = addGroup("upTx_" + std::to_string(number), {2000, 0});
        line.addAmount("boxx", {column.x + 10, 166.0 + 38 * number, column.width - 20, 32}, "icons/upgraded",
                       style::label.sized(16))
            .setText(upper(benefit));
        bonuses_.push_back(&line);
    }
    addAmount("cashBoxx_1", {column.x, 328, 170, 34}, "icons/cash", style::label)
        .setNumber(userVars()[key::cash], "$ ");
    constexpr Rect price{column.x + 190, 328, 180, 34};
    price_ = &addAmount("cashBoxx_2", price, "icons/upgrade");
    // On the right end of the price, which its number, centred, leaves free; small enough to keep clear of
    // the last line above it and of the buttons below.
    add<widgets::DiscountBadge>(
        "rabate", root, Point{price.right() - 14, price.centre().y - 2},
        [this](const shell::Prices& prices) { return priceIn(prices); }, 0.85);
    addChoice();
}

// Prices are listed by the level to be reached, so level 3 pays entry 4. The training times in
// train are listed by the level held.
double LevelUpPanel::priceIn(const shell::Prices& prices) const {
    return prices.buyNewStaff[userVars().level(row_) + 1];
}

// A training already under way cannot be bought again; the panel gives way to the timer at once.
void LevelUpPanel::setUp() {
    if (userVars()[key::staffUpTimer(row_)] > 0) showRunningTraining();
}

void LevelUpPanel::update() {
    // Set each frame, so that a change in the price table shows while the panel is open.
    price_->setNumber(price(), "$ ");
    double share = 0.11;
    // exchange hands out the old share and lowers it for the next line: 0.11, 0.09, then 0.07. The
    // lines therefore arrive one after another from the top.
    for (stage::Node* line : bonuses_)
        slideIn(*line, 0, std::exchange(share, share - 0.02), insideFrame(frameBox));
    if (cancelled()) open(Panel::EmployeeCard);
    if (confirm_->takePress()) train();
}

void LevelUpPanel::train() {
    // The level is tested before pay, so nothing is charged at the top level. When pay fails, no
    // training starts and nothing is recorded.
    if (userVars().level(row_) == shell::topStaffLevel || !pay(root(), price(), Panel::LevelUp)) return;
    shell::sfxGo(root(), club::pleasedVoice(row_.type));
    // Buying only starts the timer; the level is not raised here. As it is unchanged, price() on
    // the next line still gives the amount just paid.
    userVars()[key::staffUpTimer(row_)] = root().timerUpStaffLvl[userVars().level(row_)];
    userVars()[key::staffStat_upgrades(row_)] += price();
    showRunningTraining();
}

// The timer panel learns from root which kind of timer to show and under which key it runs, so
// both are set before it opens.
void LevelUpPanel::showRunningTraining() {
    root().fromUpgradeTimerTypee = trainingTimer;
    root().fromUpgradeTimerWhat = key::staffUpTimer(row_);
    open(Panel::UpgradeTimer);
}

FirePanel::FirePanel(GameRoot& root)
    : EmployeePanel(root, "panell_11", slide::fromAbove, title(root, Text::Fire), Motion::Sad) {
    addPlate(Plate::Paper, {column.x, 180, column.width, 160});
    addPicture("icons/walk_out", Point{column.x + 60, 260}, 1.8);
    addText("txx_3", {column.x + 116, 194, 238, 132}, style::inked.sized(21), tx(Text::FireQuestion));
    addChoice();
}

void FirePanel::update() {
    if (cancelled()) return leave();
    if (!confirm_->takePress()) return;
    // The dismissal runs while the record still has its name and level; only then are they reset
    // to 0 and 1 for the row.
    club::fireEmployee(root(), row_);
    userVars()[key::staffName(row_)] = 0;
    userVars()[key::staffLvl(row_)] = 1;
    // Closing is handed to the cancel button by setting its act, instead of leaving from here.
    cancel_->act = true;
}

// The look is the shop's own copy of what the employee wears. Browsing changes just that copy, and
// leaving without buying drops it.
OutfitShop::OutfitShop(GameRoot& root)
    : Page(root, "panell_29", slide::fromAbove), row_(root.staffRow()), look_(lookOf(userVars(), row_)) {
    constexpr Rect box{70, 40, 660, 424};
    addFrame(box, upper(Text::Swag));
    figures_ = {&addSpotlitFigure(*this, "perso_1", {305, 356}, look_, Motion::Pose, 2.1),
                &addSpotlitFigure(*this, "perso_2", {495, 356}, look_, Motion::Stand, 2.1)};
    // The second figure wears the same look turned round, so both sides of an outfit can be
    // judged.
    figures_[1]->perform(Motion::Stand, widgets::Facing::Back);
    lock_ = &add<widgets::RankLockLabel>("", root, Point{400, 250});
    addBackButton(box);
    previous_ = &addRoundButton("mc_2", {150, 230}, Tone::Violet, Icon::Back, 68);
    next_ = &addRoundButton("mc_3", {650, 230}, Tone::Violet, Icon::Next, 68);
    addAmount("cashBoxx_1", {116, 394, 176, 36}, "icons/cash", style::label)
        .setNumber(userVars()[key::cash], "$ ");
    // The price stands next to its picture and leaves the end of its plate to the discount's badge, which
    // keeps off the figures' feet above it.
    constexpr Rect price{326, 394, 150, 36};
    price_ = &addAmount("cashBoxx_2", price, "icons/outfit", style::money.aligned(stage::Align::Left));
    buy_ = &addButton("mc_1", {494, 383, 196, 58}, Tone::Green, Icon::Yes, tx(Text::Buy));
    add<widgets::DiscountBadge>(
        "rabate", root, Point{price.right() - 14, price.centre().y},
        [this](const shell::Prices& prices) { return prices.outfit(look_.clothes); }, 0.85);
}

void OutfitShop::setUp() {
    root().pausedd = true;
    shell::sfxGo(root(), shell::Sfx::Admiration);
}

void OutfitShop::update() {
    // Browsing comes first, so that lock, tint, price and buy button below already belong to the
    // new outfit in this frame.
    if (previous_->takePress()) browse(-1);
    if (next_->takePress()) browse(1);

    // The prize outfit can be looked at by anyone but stays locked while the rank number is above
    // 1.
    const bool locked = look_.clothes == prizeOutfit && root().rank > 1;
    lock_->visible = locked;
    for (widgets::Figure* figure : figures_) figure->tint = locked ? widgets::color::night : stage::Color{};
    price_->setNumber(root().cost.outfit(look_.clothes), "$ ");
    // The outfit already worn is not for sale either, so nobody pays twice for it.
    buy_->setEnabled(!locked && look_.clothes != userVars()[key::staffClothes(row_)]);

    // The press is taken before the button's state is tested, so a press on the disabled button is
    // used up and does not linger until another outfit enables it.
    if (buy_->takePress() && buy_->enabled()) buy();
    if (backButton()->takePress()) club::closePanel(root());
}

void OutfitShop::browse(int step) {
    // Keeps the number within 1 to 17 in both directions. Back from 1 gives (1 - 1 - 1 + 17) % 17
    // + 1 = 17; on from 17 gives (17 - 1 + 1 + 17) % 17 + 1 = 1. Adding 17 keeps the left side of
    // % from going negative.
    look_.clothes = (look_.clothes - 1 + step + prizeOutfit) % prizeOutfit + 1;
    for (widgets::Figure* figure : figures_) figure->setLook(look_);
    // Nudges the whole page 50 towards the side browsed to.
    x += 50 * step;
}

void OutfitShop::buy() {
    // Without payment the shop stays as it is and the record is untouched.
    if (!pay(root(), root().cost.outfit(look_.clothes), Panel::OutfitShop)) return;
    userVars()[key::staffClothes(row_)] = look_.clothes;
    // The character in the club holds its own clothes number, so it is changed along with the
    // record if the employee is present there. The animations are updated after that, since they
    // have to match the new number.
    if (club::Character& dancer = club::scene(root()).character(root().staffWhoOnCnt); dancer.present()) {
        dancer.clothes = look_.clothes;
        club::updateAnims(dancer);
    }
    shell::sfxGo(root(), shell::Sfx::WomanPleased);
    club::closePanel(root());
}

}  // namespace velmora::interface
