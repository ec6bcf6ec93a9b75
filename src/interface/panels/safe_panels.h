#pragma once

#include "interface/panels/pay_row.h"

namespace velmora::interface {

/// Where the night's takings wait to be collected.
class SafePanel : public widgets::Page {
public:
    explicit SafePanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void collect();

    stage::TextField* cash_ = nullptr;
    stage::TextField* inSafe_ = nullptr;
    widgets::Gauge* filling_ = nullptr;
    Blink* emptyBlink_ = nullptr;
    stage::Image* arrow_ = nullptr;
    widgets::Button* collect_ = nullptr;
    widgets::Button* upgrade_ = nullptr;
};

class SafePreview;

/// Sells the next safe, at once.
class SafeUpgradePanel : public widgets::Page {
public:
    explicit SafeUpgradePanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    double priceIn(const shell::Prices& prices) const;
    double price() const { return priceIn(root().cost); }

    SafePreview* preview_ = nullptr;
    stage::TextField* price_ = nullptr;
    widgets::Button* cancel_ = nullptr;
    widgets::Button* confirm_ = nullptr;
};

/// The safe's level, and the one that its upgrade in construction mode will bring.
int safeLevelPlanned(const GameRoot& root);

}  // namespace velmora::interface
