#pragma once

#include "interface/panels/staff_parts.h"
#include "widgets/figure/portrait.h"

namespace velmora::interface {

/// One line of the roster's list.
class RosterRow : public widgets::Widget {
public:
    static constexpr double width = 660;
    static constexpr double pitch = 82;

    RosterRow(GameRoot& root, int number);
    void show(shell::Row row);

    /// The card, and fire or hire.
    widgets::Button* first = nullptr;
    widgets::Button* second = nullptr;

private:
    widgets::Portrait* portrait_ = nullptr;
    widgets::IconClip* vacancy_ = nullptr;
    stage::TextField* name_ = nullptr;
    stage::TextField* role_ = nullptr;
    LevelBadge* level_ = nullptr;
    stage::Node* dayOff_ = nullptr;
};

/// Leafs through the candidates of all four types.
class CandidateBrowser : public widgets::Widget {
public:
    explicit CandidateBrowser(GameRoot& root);

    shell::Row candidate() const { return candidate_; }
    double price() const { return priceIn(root().cost); }
    double priceIn(const shell::Prices& prices) const;
    void turnTo(shell::Row candidate);
    /// Shows the candidate and turns the pages; true if the player wants to hire. While `guided`, the
    /// player stays with one type.
    bool run(bool guided);

private:
    int countOf(shell::StaffType type) const;
    void turn(int step);

    shell::Row candidate_;
    std::vector<stage::Node*> sheets_;
    widgets::Figure* figure_ = nullptr;
    stage::TextField* name_ = nullptr;
    stage::TextField* role_ = nullptr;
    stage::TextField* levelLabel_ = nullptr;
    LevelBadge* level_ = nullptr;
    stage::TextField* countdown_ = nullptr;
    stage::TextField* price_ = nullptr;
    stage::Node* badge_ = nullptr;
    stage::Node* hired_ = nullptr;
    widgets::Button* previous_ = nullptr;
    widgets::Button* next_ = nullptr;
    widgets::Button* hire_ = nullptr;
};

}  // namespace velmora::interface
