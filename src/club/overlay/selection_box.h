#pragma once

#include "widgets/button.h"

namespace velmora::club {

class Character;

/// Picks the member of staff who is tapped, and shows their state and orders around them. The ring at their
/// feet is drawn among their own parts, over the shadow and under the figure, so that whatever stands in
/// front of the feet (a counter, a table, someone nearer) hides it as it hides them.
class SelectionBox : public widgets::Widget {
public:
    /// After the scene, to each of whose characters it gives a ring.
    explicit SelectionBox(GameRoot& root);
    void run();

    /// Whose feet the ring is round while the box is shown; null for nobody.
    const Character* ringed() const { return ringed_; }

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
    const Character* ringed_ = nullptr;
};

}  // namespace velmora::club
