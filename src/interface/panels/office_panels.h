#pragma once

#include "interface/panels/pay_row.h"

namespace velmora::interface {

/// The boss's desk: promotions, more games, the ranking and the bills.
class OfficeMenu : public widgets::Page {
public:
    explicit OfficeMenu(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    /// While a tutorial step is under way, only the entry that it is about can be chosen.
    void lockForTutorial();

    /// By the number of the entry, from 1; entry 0 is the back button.
    std::array<std::pair<widgets::Button*, shell::Panel>, 5> entries_{};
    stage::Image* arrow_ = nullptr;
    stage::Point arrowTarget_;
    stage::Point arrowFrom_{0, -1};
};

/// The club's recurring bills, each paid on its own.
class BillsPanel : public widgets::Page {
public:
    explicit BillsPanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;

    stage::TextField* cash_ = nullptr;
    std::array<PayRow*, 4> rows_{};
};

/// Officer John has come to collect: pay him, send him a girl, or refuse.
class PoliceBillPanel : public widgets::Page {
public:
    explicit PoliceBillPanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void answer(texts::Line line);
    void raid();

    stage::TextField* cash_ = nullptr;
    PayRow* row_ = nullptr;
    widgets::Button* sendGirl_ = nullptr;
    widgets::Button* refuse_ = nullptr;
};

/// The maker's page of other games; empty if the maker's web server is not set.
std::string moreGamesAddress(const GameRoot& root);

}  // namespace velmora::interface
