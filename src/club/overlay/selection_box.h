#pragma once

#include "widgets/button.h"

namespace velmora::club {

class Character;

/// Picks the member of staff who is tapped, and shows their state and orders around them.
class SelectionBox : public widgets::Widget {
public:
    explicit SelectionBox(GameRoot& root);
    void run();

    /// 1 and 2 are the orders, 3 the card, 4 the outfit shop. The boss has only 1, his card.
    widgets::Button& button(int number) const { return *buttons_[number]; }

private:
    void followPointer();
    void describeCharacter(const Character& character);
    void serveBoss();
    void serveEmployee(Character& employee);

    Numbered<widgets::Button*, 4> buttons_{};
    stage::TextField* name_ = nullptr;
    stage::TextField* role_ = nullptr;
    widgets::Gauge* energy_ = nullptr;
    Widget* lvlBoxx_ = nullptr;
    stage::TextField* level_ = nullptr;
    Widget* clockBoxx_ = nullptr;
    Widget* timerBoxx_ = nullptr;
    stage::TextField* training_ = nullptr;
    Widget* decoration_ = nullptr;
    /// Whom the name and role were written for.
    std::pair<int, std::string_view> described_;
};

}  // namespace velmora::club
