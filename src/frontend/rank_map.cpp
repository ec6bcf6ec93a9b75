#include "frontend/pages.h"
#include "shell/navigation.h"
#include "shell/sound.h"
#include "texts/upper_case.h"
#include "widgets/figure/figure.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using stage::Rect;
using texts::Text;
using namespace widgets;

constexpr double buildingPrice = 241500;
constexpr Point playersPlace{230, 392};
constexpr Point rivalsPlace{570, 392};
constexpr shell::Key facade = key::level(shell::Item::Facade);

/// A club's sign: two lines, and a button if it has an icon. It drops in and then floats.
class Bar : public Widget {
public:
    Bar(GameRoot& root, Point place, std::string_view name, std::string_view line, Icon icon)
        : Widget(root), place_(place) {
        addPlate(Plate::ActiveCard, Rect::around({}, 300, 88));
        addText("txx_1", {-138, -36, 204, 38}, style::title, name);
        second = &addText("txx_2", {-138, 2, 204, 32}, style::heading, line);
        if (icon != Icon::None) button = &addRoundButton("mc_1", {106, 0}, Tone::Pink, icon, 68);
        enter();
    }

    void enter() { moveTo(place_ + slide::fromAbove); }

    stage::TextField* second = nullptr;
    Button* button = nullptr;

private:
    void prog() override {
        stage::ease(x, place_.x, 0.2);
        stage::ease(y, place_.y + 4 * std::sin(place_.x + 0.07 * ++age_), 0.2);
    }

    Point place_;
    int age_ = 0;
};

class RankMap : public Page {
public:
    explicit RankMap(GameRoot& root) : Page(root, "Symbol52copy29_120") {
        shell::clubRank(root);
        if (root.userVars.isOn(key::tuto(2)) && root.dailyGiftGo) root.dailyGiftGo();
        street_ = &addPicture("brand/loading", stage::stageRect);
        const std::string rank = upper(Text::Rank) + " : ";
        players_ =
            &add<Bar>("bar_1", root, playersPlace, "DE VAROV", rank + numberText(root.rank), Icon::Proceed);
        rivals_ = &add<Bar>("bar_2", root, rivalsPlace, texts::upperCase(shell::Ranking::name(1)), rank + "1",
                            Icon::Proceed);
        final_ = &add<Bar>("bar_final", root, rivalsPlace, upper(Text::ComingSoon),
                           upper(Text::Value) + " " + shell::money(shell::Ranking::value(1)), Icon::None);
        seizure_ = &add<Bar>("bar_seizure", root, playersPlace, upper(Text::ClubSeized), "", Icon::Collect);
        cash_ = &addAmount("cashBoxx", {96, 22, 176, 38}, "icons/cash");
        addRoundButton("mc_0", {44, 42}, Tone::Red, Icon::Back);
        options_ = &addRoundButton("mc_1", {756, 42}, Tone::Violet, Icon::Options);

        guide_ = &add<Widget>("tuto_1", root, Enter);
        auto& boss = guide_->add<Figure>("", root.art, bossLook, Motion::Point);
        boss.moveTo({90, 470});
        boss.setScale(2);
        guide_->addPlate(Plate::Paper, {170, 372, 400, 92});
        caption_ = &guide_->addText("txx", {186, 380, 368, 74}, style::inked.sized(21));
        step_ = &guide_->addButton("mc_1", {582, 386, 204, 64}, Tone::Pink, Icon::Next, "");
    }

private:
    enum Step { Goodbye = 1, OnSale, Buy, Building, Enter };

    void update() override {
        const bool firstRun = userVars().isOff(key::tuto(1));
        const bool seized = userVars()[key::seizure] > 0;
        if (seized) offerSettlement();
        if (firstRun) guidePurchase();
        cash_->setNumber(userVars()[key::cash], "$ ");
        street_->tint = userVars()[facade] > 0 ? stage::Color{} : stage::Color::rgb(0x585078);
        guide_->visible = firstRun;
        seizure_->visible = seized;
        backButton()->visible = options_->visible = !firstRun;
        players_->visible = !firstRun && !seized;
        rivals_->visible = !firstRun && root().rank > 1;
        final_->visible = !firstRun && root().rank <= 1;

        // Once the building is paid for there is no way out of the purchase, or it could be paid for twice.
        if (backButton()->takePress() && !(firstRun && guide_->frame() >= Building)) open(SubPage::Leave);
        if (options_->takePress()) open(SubPage::Options);
        if (players_->button->takePress()) {
            shell::gotoLoadingGameplay(root());
            shell::sfxGo(root(), shell::Sfx::Departure);
        } else if (rivals_->button->takePress()) {
            root().fromRankMap = true;
            open(SubPage::TopClubs);
        }
    }

    /// The deficit is cut so that paying it always leaves something to start again with.
    void offerSettlement() {
        double& cash = userVars()[key::cash];
        double& deficit = userVars()[key::seizure];
        cash = std::max(1600.0, cash);
        deficit = std::min(deficit, cash - 800);
        seizure_->second->setNumber(deficit, upper(Text::Deficit) + " $ ");
        if (!seizure_->button->takePress()) return;
        cash -= std::exchange(deficit, 0);
        for (const shell::Bill bill : shell::allBills)
            userVars()[key::bills(bill)] = userVars()[key::billsWarnings(bill)] = 0;
        shell::sfxGo(root(), shell::Sfx::Settlement);
    }

    void guidePurchase() {
        const int step = guide_->frame();
        caption_->setText(tx(Text::MapGoodbye + (step == Enter ? 3 : std::min<int>(step, Buy) - 1)));
        step_->setIcon(step == Buy ? Icon::Yes : Icon::Next);
        step_->txx = step == Buy ? "$ 241 500" : "";
        step_->setEnabled(step != Building);
        if (step == Building) return build();
        if (!step_->takePress()) return;
        if (step == Buy) userVars()[key::cash] -= buildingPrice;
        guide_->gotoAndStop(step + 1);
        if (step != Enter) return;
        userVars().setFlag(key::tuto(1), true);
        players_->enter();
        rivals_->enter();
    }

    void build() {
        if (++built_ == 29) {
            userVars()[facade] += 1;
            shell::sfxGo(root(), shell::Sfx::CashCollected);
        }
        if (built_ == 120) guide_->gotoAndStop(Enter);
    }

    stage::Node* street_ = nullptr;
    Bar* players_ = nullptr;
    Bar* rivals_ = nullptr;
    Bar* final_ = nullptr;
    Bar* seizure_ = nullptr;
    stage::TextField* cash_ = nullptr;
    Button* options_ = nullptr;
    Widget* guide_ = nullptr;
    stage::TextField* caption_ = nullptr;
    Button* step_ = nullptr;
    /// Frames since the building was paid for.
    int built_ = 0;
};

}  // namespace

std::unique_ptr<Page> makeRankMap(GameRoot& root) {
    return std::make_unique<RankMap>(root);
}

}  // namespace velmora::frontend
