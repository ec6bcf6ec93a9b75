/*
 * Draws the roster's rows and the candidate pages from the saved record, without changing that
 * record. `RosterRow` builds its parts once and `show` refills them on each call, for a hired
 * employee or a vacant slot. In `CandidateBrowser`, `turnTo` sets the candidate and draws what
 * follows from that choice, while `run` handles page turns and redraws price, availability and
 * countdown. `turnTo` has to choose a candidate before `run` is called; a true result from `run`
 * is only a wish to hire, and paying is the caller's part.
 */
#include "interface/panels/roster_pages.h"

#include "shell/sound.h"
#include "texts/upper_case.h"
#include "widgets/labels.h"

namespace velmora::interface {
namespace {

using shell::Row;
using shell::StaffType;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Icon;
using widgets::Plate;
using widgets::RosterIcon;
using widgets::Tone;
namespace style = widgets::style;

constexpr int mostCandidates = 3;
constexpr auto left = stage::Align::Left;

}  // namespace

RosterRow::RosterRow(GameRoot& root, int number) : Widget(root) {
    constexpr Rect picture{52, 6, 72, 64};
    addPlate(Plate::Card, {0, 0, width, pitch - 6});
    addText("txx_1", {10, 18, 36, 40}, style::heading.sized(24), numberText(number));
    addPlate(Plate::Well, picture);
    // Portrait and vacancy icon share one well, and `show` makes exactly one of them visible.
    portrait_ = &add<widgets::Portrait>("picBoxx", root.art, widgets::Look{}, picture.inset(3));
    vacancy_ = &add<widgets::IconClip>("", root.art, picture.centre(), 50);
    vacancy_->alpha = 0.3;
    name_ = &addText("txx_2", {138, 10, 200, 32}, style::label.sized(22).aligned(left));
    role_ = &addText("txx_3", {138, 42, 200, 22}, style::note.aligned(left));
    dayOff_ = &add<widgets::DayOffLabel>("dayOff", root, Point{394, 38});
    level_ = &add<LevelBadge>("lvlBoxx", root, Point{480, 37});
    first = &addRoundButton("mc_1", {548, 38}, Tone::Violet, Icon::None, 58);
    second = &addRoundButton("mc_2", {616, 38}, Tone::Green, Icon::None, 58);
}

void RosterRow::show(Row row) {
    const bool hired = userVars().hired(row);
    const bool taught = userVars().isOn(key::tuto(2));
    portrait_->visible = level_->visible = hired;
    vacancy_->visible = !hired;
    vacancy_->show(static_cast<widgets::StaffIcon>(row.type));
    if (hired) portrait_->setLook(lookOf(userVars(), row));
    name_->setText(hired ? texts::upperCase(shell::nameOf(root(), row)) : "");
    role_->setText(hired ? upper(roleOf(row.type)) : "");
    level_->show(userVars().level(row));
    dayOff_->visible = hired && taught && !userVars().onShift(row);

    first->setIcon(hired ? RosterIcon::Card : RosterIcon::Vacant);
    // The button stays, though disabled, on a vacant row, and vanishes for an employee at the top
    // level.
    first->visible = !hired || userVars().level(row) < shell::topStaffLevel;
    first->setEnabled(hired && taught);
    second->setIcon(hired ? RosterIcon::Fire : RosterIcon::Hire);
    second->setTone(hired ? Tone::Red : Tone::Green);
    // Until `taught` holds, the one thing allowed is hiring into an empty slot 1; firing and the
    // other slots wait.
    second->setEnabled(taught || (!hired && row.slot == 1));
}

CandidateBrowser::CandidateBrowser(GameRoot& root) : Widget(root) {
    for (int number : oneTo(4)) {
        Widget& sheet = addGroup("sheet_" + std::to_string(number), {262, 232});
        sheet.addPlate(Plate::Paper, Rect::around({}, 200, 270));
        sheets_.push_back(&sheet);
    }
    addPlate(Plate::Well, Rect::around({262, 232}, 176, 246));
    figure_ = &addSpotlitFigure(*this, "persoBoxx", {262, 340}, {}, widgets::Motion::Pose, 1.7);

    name_ = &addText("txx_1", {400, 96, 240, 40}, style::title.sized(28));
    role_ = &addText("txx_2", {400, 136, 240, 26}, style::heading);
    levelLabel_ = &addText("txx_3", {452, 170, 70, 32}, style::label, "LVL:");
    level_ = &add<LevelBadge>("lvlBoxx", root, Point{550, 184}, 0.9);
    price_ = &addAmount("cashBoxx", {445, 214, 150, 34}, "icons/cash");
    // A candidate who is hired already is no longer for sale, so the group that holds the badge hides it.
    Widget& badge = addGroup("");
    badge.add<widgets::DiscountBadge>("rabate", root, Point{620, 218},
                                      [this](const shell::Prices& prices) { return priceIn(prices); });
    badge_ = &badge;
    hired_ = &addGroup("hiredBoxx").addPicture("icons/check", Point{520, 262}, 1.9);
    hire_ = &addButton("mc_3", {415, 256, 210, 58}, Tone::Green, Icon::Yes, tx(Text::Hire));
    addText("txx_4", {390, 320, 160, 52}, style::note.sized(13), tx(Text::NewEmployeesSoon));
    countdown_ = &addAmount("timerBoxx", {560, 331, 126, 30}, "icons/clock", style::label.sized(16));
    previous_ = &addRoundButton("mc_1", {104, 232}, Tone::Violet, Icon::Back, 64);
    next_ = &addRoundButton("mc_2", {696, 232}, Tone::Violet, Icon::Next, 64);
}

// Depends on the level alone, so candidates of different types at the same level cost the same.
// With the table as a parameter, the badge can ask for this candidate's price in a table other
// than `root().cost`.
double CandidateBrowser::priceIn(const shell::Prices& prices) const {
    return prices.buyNewStaff[userVars().index(key::newStaffLvl(candidate_), 1, shell::topStaffLevel)];
}

int CandidateBrowser::countOf(StaffType type) const {
    return userVars().index(key::newStaffTypeeMax(type), 1, mostCandidates);
}

void CandidateBrowser::turnTo(Row candidate) {
    candidate_ = candidate;
    for (stage::Node* sheet : sheets_) sheet->rotation = root().random.within(-7, 8);
    figure_->setLook(candidateLookOf(userVars(), candidate));
    figure_->perform(shell::isWoman(candidate.type) ? widgets::Motion::Pose : widgets::Motion::Proud);
    name_->setText(texts::upperCase(shell::givenName(userVars()[key::newStaffName(candidate)])));
    role_->setText(upper(roleOf(candidate.type)));
    level_->show(userVars().index(key::newStaffLvl(candidate), 1, shell::topStaffLevel));
}

// `step` is 1 or -1. Past the last candidate of a type it goes to the first of the next, and
// before the first to the last of the previous one: from type 2, slot 1, a step of -1 gives slot 0
// and so type 1 at slot `countOf`. At either end of the types the candidate stays.
void CandidateBrowser::turn(int step) {
    shell::sfxGo(root(), shell::Sfx::PageTurned);
    const int slot = candidate_.slot + step;
    if (slot >= 1 && slot <= countOf(candidate_.type)) return turnTo({candidate_.type, slot});

    // Needs the types to be numbered without gaps from `Stripper` to `Busboy`.
    const auto type = static_cast<StaffType>(static_cast<int>(candidate_.type) + step);
    if (type >= StaffType::Stripper && type <= StaffType::Busboy)
        turnTo({type, step > 0 ? 1 : countOf(type)});
}

bool CandidateBrowser::run(bool guided) {
    // Pages turn before anything is drawn or the hire button is read, so the rest of this update,
    // the hire included, concerns the new candidate.
    if (previous_->takePress()) turn(-1);
    if (next_->takePress()) turn(1);
    previous_->setEnabled(!guided || candidate_.slot != 1);
    next_->setEnabled(!guided || candidate_.slot != mostCandidates);

    const bool available = userVars().isOn(key::newStaff(candidate_));
    hire_->visible = price_->parent()->visible = badge_->visible = available;
    hired_->visible = !available;
    name_->alpha = role_->alpha = levelLabel_->alpha = level_->alpha = available ? 1 : 0.3;
    price_->setNumber(price(), "$ ");
    countdown_->setText(shell::timerSeqGo(userVars()[key::newStaffTimer]));
    // `takePress` stands first so that it is called on each update, even while the candidate is
    // not available.
    return hire_->takePress() && available;
}

}  // namespace velmora::interface
