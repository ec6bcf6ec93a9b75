#pragma once

#include "widgets/page.h"

namespace velmora::interface {

/// The strip over the club view: money, gold, notoriety and staff, and the ways into four panels.
class HudBar : public widgets::Page {
public:
    explicit HudBar(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    widgets::Button& addPlus(std::string name, const stage::Rect& field);

    stage::TextField* cash_ = nullptr;
    stage::TextField* gold_ = nullptr;
    stage::TextField* notoriety_ = nullptr;
    widgets::Gauge* notorietyBar_ = nullptr;
    stage::TextField* staff_ = nullptr;
    stage::TextField* lockCode_ = nullptr;
    std::vector<std::pair<widgets::Button*, shell::Panel>> ways_;
};

/// How full the staff's places on the floor are, in percent.
double staffShare(const GameRoot& root);

}  // namespace velmora::interface
