#pragma once

#include "interface/panels/pay_row.h"

namespace velmora::interface {

/// The bottles in the club's fridge, from which the busboys fill the bars.
class LiquorStockPanel : public widgets::Page {
public:
    explicit LiquorStockPanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void refill();
    void showBottles(double stock);

    stage::TextField* cash_ = nullptr;
    PayRow* row_ = nullptr;
    std::vector<stage::Node*> bottles_;
};

/// Cash for watching an advert, paid four seconds after the offer is taken; the offer then rests.
class GetCashPanel : public widgets::Page {
public:
    static constexpr double reward = 250;

    explicit GetCashPanel(GameRoot& root);

private:
    enum Stade { Idle = 1, RewardPending = 3 };

    void update() override;
    void leave();

    Stade stade_ = Idle;
    int timer_ = 0;
    widgets::Button* video_ = nullptr;
    stage::TextField* rest_ = nullptr;
};

/// The club has been seized for its unpaid bills; the only way is out.
class SeizureNotice : public widgets::Page {
public:
    explicit SeizureNotice(GameRoot& root);

private:
    void setUp() override;
    void update() override;

    widgets::Button* continue_ = nullptr;
};

}  // namespace velmora::interface
