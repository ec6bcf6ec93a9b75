#include "frontend/pages.h"
#include "frontend/street.h"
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

/// Fixed, whatever the prices: the store's discount does not reach it.
constexpr double buildingPrice = 241500;
/// The bars float over the road, low enough to leave the doors in sight and high enough to leave the strip
/// at the foot of the screen, where the news line runs, clear even at the bottom of their sway.
constexpr Point playersPlace{250, 410};
constexpr Point rivalsPlace{612, 410};
constexpr double barHeight = 80;
constexpr double barSway = 5;
/// The cash box stands clear of the boss's caption while he buys the building.
constexpr double cashBoxX = 89;
constexpr double cashBoxXWhileBuying = 24;
constexpr int flashFrames = 14;

/// A club's sign: two lines, with a button or an amount. It drops in, and then floats over its club.
class Bar : public Widget {
public:
    Bar(GameRoot& root, int number, std::string_view name, std::string_view line, Icon icon)
        : Widget(root), number_(number) {
        addPlate(Plate::ActiveCard, Rect::around({}, 300, barHeight));
        addText("txx_1", {-138, -34, 204, 36}, style::title, name);
        second = &addText("txx_2", {-138, 2, 204, 30}, style::heading, line);
        if (icon != Icon::None) button = &addRoundButton("mc_1", {106, 0}, Tone::Pink, icon, 68);
    }

    /// The second line gives way to an amount at its right, whose bills stand a little apart from the
    /// word before them. The amount stops short of the button, where there is one.
    void addCashBox() {
        second->setBox({-138, 3, 78, 30});
        const double width = button != nullptr ? 112 : 126;
        cash = &addAmount("cashBoxx", {-46, 1, width, 32}, "icons/cash", style::money.sized(17));
    }

    /// Drops in again from above, to its place.
    void enter() { resett_ = 2; }

    stage::TextField* second = nullptr;
    stage::TextField* cash = nullptr;
    Button* button = nullptr;

    stage::Field field(std::string_view name) override {
        return stage::Lookup(name)("resett", resett_)("sx", sx_)("sy", sy_).orElse(Widget::field(name));
    }

private:
    void prog() override {
        if (!(resett_ == 1)) {
            resett_ = 1;
            sx_ = x;
            sy_ = y;
            y -= 1000;
            // The two bars float out of step.
            float_ = 40 * number_ - 20;
        }
        ++float_;
        const double swayX = 6 * std::sin(float_ * 2 * std::numbers::pi / 160);
        const double swayY = barSway * std::sin(float_ * 2 * std::numbers::pi / 110 + number_);
        stage::ease(x, sx_ + swayX, 0.2);
        stage::ease(y, sy_ + swayY, 0.2);
    }

    int number_;
    /// No value yet counts as 2: the entry is due.
    double resett_ = notANumber;
    double sx_ = 0;
    double sy_ = 0;
    double float_ = 0;
};

class RankMap : public Page {
public:
    explicit RankMap(GameRoot& root) : Page(root, "Symbol52copy29_120") {
        shell::clubRank(root);
        if (root.userVars.isOn(key::tuto(2)) && root.dailyGiftGo) root.dailyGiftGo();
        const std::string rank = upper(Text::Rank) + " : ";
        players_ = &addBar("bar_1", 1, playersPlace, "DE VAROV", rank + numberText(root.rank), Icon::Proceed);
        rivals_ = &addBar("bar_2", 2, rivalsPlace, texts::upperCase(shell::Ranking::name(1)), rank + "1",
                          Icon::Proceed);
        final_ =
            &addBar("bar_final", 2, rivalsPlace, upper(Text::ComingSoon), upper(Text::Value), Icon::None);
        final_->addCashBox();
        final_->cash->setNumber(shell::Ranking::value(1), "$ ");
        seizure_ = &addBar("bar_seizure", 1, playersPlace, upper(Text::ClubSeized), upper(Text::Deficit),
                           Icon::Collect);
        seizure_->addCashBox();

        cash_ = &addAmount("cashBoxx", {cashBoxX, 22, 176, 38}, "icons/cash");
        cashBox_ = static_cast<Widget*>(cash_->parent());
        flash_ = &cashBox_->addGroup("fx");
        // A ring of light round the box, stretched to its shape.
        auto& glow = flash_->addPicture("ui/glow", Point{cashBoxX - 24, 8});
        glow.scaleX = (176 + 48) / glow.bounds().width;
        glow.scaleY = (38 + 28) / glow.bounds().height;
        flash_->visible = false;

        addRoundButton("mc_0", {44, 42}, Tone::Red, Icon::Back);
        options_ = &addRoundButton("mc_1", {756, 42}, Tone::Violet, Icon::Options);

        guide_ = &add<Widget>("tuto_1", root, Enter);
        boss_ = &guide_->add<Figure>("", root.art, bossLook, Motion::Wave);
        boss_->moveTo({90, 470});
        boss_->setScale(2);
        guide_->addPlate(Plate::Paper, {170, 372, 400, 92});
        caption_ = &guide_->addText("txx", {186, 380, 368, 74}, style::inked.sized(21));
        step_ = &guide_->addButton("mc_1", {582, 386, 204, 64}, Tone::Pink, Icon::Next, "");
    }

private:
    enum Step { Goodbye = 1, OnSale, Buy, Building, Enter };

    Bar& addBar(std::string name, int number, Point place, std::string_view title, std::string_view line,
                Icon icon) {
        auto& bar = add<Bar>(std::move(name), root(), number, title, line, icon);
        bar.moveTo(place);
        return bar;
    }

    void update() override {
        if (userVars()[key::seizure] > 0)
            offerSettlement();
        else
            seizure_->visible = false;
        cash_->setNumber(userVars()[key::cash], "$ ");
        if (flash_->visible) flashStep();

        const bool firstRun = userVars().isOff(key::tuto(1));
        const bool seized = userVars()[key::seizure] > 0;
        if (firstRun) guidePurchase();
        cashBox_->x = (firstRun ? cashBoxXWhileBuying : cashBoxX) - cashBoxX;
        guide_->visible = firstRun;
        backButton()->visible = options_->visible = !firstRun;
        players_->visible = !firstRun && !seized;
        rivals_->visible = !firstRun && root().rank > 1;
        final_->visible = !firstRun && root().rank <= 1;
        final_->moveTo(rivals_->position());

        // Once the building is paid for there is no way out of the purchase until it ends, or the price
        // could be paid twice.
        const bool paying = firstRun && guide_->frame() >= Building;
        if (backButton()->takePress() && !paying) open(SubPage::Leave);
        if (options_->takePress()) open(SubPage::Options);
        for (Bar* bar : {players_, rivals_}) bar->button->setIcon(Icon::Proceed);
        if (players_->button->takePress()) {
            shell::gotoLoadingGameplay(root());
            shell::sfxGo(root(), shell::Sfx::Departure);
        }
        if (rivals_->button->takePress()) {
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
        seizure_->visible = true;
        seizure_->moveTo(players_->position());
        seizure_->cash->setNumber(deficit, "$ ");
        if (!seizure_->button->takePress()) return;
        cash -= std::exchange(deficit, 0);
        for (const shell::Bill bill : shell::allBills)
            userVars()[key::bills(bill)] = userVars()[key::billsWarnings(bill)] = 0;
        shell::sfxGo(root(), shell::Sfx::Settlement);
    }

    void guidePurchase() {
        const int step = guide_->frame();
        // He waves goodbye to his old club, points at the sale, and cheers while the building becomes his.
        constexpr std::array<Motion, Enter> gestures{Motion::Wave, Motion::Point, Motion::Proud,
                                                     Motion::Cheer, Motion::Point};
        boss_->perform(gestures[static_cast<std::size_t>(step - 1)]);
        caption_->setText(tx(Text::MapGoodbye + (step == Enter ? 3 : std::min<int>(step, Buy) - 1)));
        step_->setIcon(step == Buy ? Icon::Yes : Icon::Next);
        step_->txx = step == Buy ? "$ 241 500" : "";
        step_->setEnabled(step != Building);
        // During the purchase the animation moves the guide on; a press then does nothing.
        if (!step_->takePress() || step == Building) return;
        if (step == Buy) buy();
        guide_->gotoAndStop(step + 1);
        if (step != Enter) return;
        userVars().setFlag(key::tuto(1), true);
        players_->enter();
        rivals_->enter();
    }

    void buy() {
        userVars()[key::cash] -= buildingPrice;
        flash_->visible = true;
        flashAge_ = 0;
        if (auto* purchase = dynamic_cast<PurchaseAnimation*>(root().submenuu->child("boxx")))
            purchase->gotoAndPlay(2);
    }

    void flashStep() {
        flash_->alpha = 1 - static_cast<double>(flashAge_) / flashFrames;
        flash_->visible = ++flashAge_ <= flashFrames;
    }

    Bar* players_ = nullptr;
    Bar* rivals_ = nullptr;
    Bar* final_ = nullptr;
    Bar* seizure_ = nullptr;
    Widget* cashBox_ = nullptr;
    stage::TextField* cash_ = nullptr;
    Widget* flash_ = nullptr;
    int flashAge_ = 0;
    Button* options_ = nullptr;
    Widget* guide_ = nullptr;
    Figure* boss_ = nullptr;
    stage::TextField* caption_ = nullptr;
    Button* step_ = nullptr;
};

}  // namespace

std::unique_ptr<Page> makeRankMap(GameRoot& root) {
    return std::make_unique<RankMap>(root);
}

}  // namespace velmora::frontend
