#pragma once

#include "widgets/page.h"
#include "widgets/style.h"

namespace velmora::widgets {
class Exterior;
class Gauge;
}  // namespace velmora::widgets

namespace velmora::interface {

class Burst;

/// One of the four promotion cards `mc_1` to `mc_4`: a button whose face carries its picture, name
/// `txx_1`, description `txx_2`, price `cashBoxx`, rank gate `rankBoxx`, lock gauge `activatedBoxx` and the
/// highlight `flashFx` of a promotion just unlocked.
struct PromotionCard {
    widgets::Button* button = nullptr;
    widgets::Widget* activated = nullptr;
    widgets::Gauge* lock = nullptr;
    widgets::Widget* rank = nullptr;
    stage::TextField* price = nullptr;
    /// Gives way to the rank lock while the promotion is locked.
    stage::TextField* description = nullptr;
    widgets::Widget* flashFx = nullptr;
    /// Where it glides to, from 2000 pixels off.
    stage::Point home;
};

/// The four promotions, each behind its rank, its price and the lock of its last run.
class PromotionsPanel : public widgets::Page {
public:
    explicit PromotionsPanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void choose(int promotion);

    void addCard(int promotion);
    void showCard(int promotion);

    Numbered<PromotionCard, shell::promotionCount> cards_{};
    int age_ = 0;
    stage::TextField* cash_ = nullptr;
};

/// After a promotion: the notoriety gauge climbs towards the promotion's target, a tick for every percent.
class NotorietyGainPanel : public widgets::Page {
public:
    explicit NotorietyGainPanel(GameRoot& root);

private:
    enum class Stade { Waiting, Climbing };

    void setUp() override;
    void update() override;
    void showGauge(double notoriety);

    widgets::Widget* marker_ = nullptr;
    stage::TextField* percent_ = nullptr;
    widgets::Gauge* bar_ = nullptr;
    widgets::Widget* starShine_ = nullptr;
    stage::Clip* rays_ = nullptr;
    Stade stade_ = Stade::Waiting;
    int timer_ = 0;
    double notorietyReach_ = 0;
    double notorietyB_ = 0;
};

/// The billboard promotion: the town's four billboards light up one after another.
class BillboardPanel : public widgets::Page {
public:
    explicit BillboardPanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;

    widgets::Widget* bg_ = nullptr;
    widgets::Exterior* street_ = nullptr;
    std::array<Burst*, 4> fx_{};
    int timer_ = 0;
    /// Where the view is going: the whole street, then each billboard as it lights.
    stage::Point aim_;
    double zoom_ = 1;
};

}  // namespace velmora::interface
