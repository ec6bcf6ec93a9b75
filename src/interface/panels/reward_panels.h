#pragma once

#include "widgets/page.h"

namespace velmora::interface {

class AchievementsPanel : public widgets::Page {
public:
    explicit AchievementsPanel(GameRoot& root);

private:
    void addTile(stage::Clip& list, int achievement);
    void update() override;

    /// Where each achievement whose reward waits is picked.
    std::vector<std::pair<int, stage::Node*>> spots_;
    stage::Rect window_;
    /// False from a press that began before the panel opened, or has become a drag, to its release.
    bool mayPick_ = false;
    /// Not-a-number while the pointer is up.
    double lastPointerY_ = notANumber;
};

/// Sends the player to a web page and pays three seconds later, whatever was done there.
class RewardPanel : public widgets::Page {
protected:
    RewardPanel(GameRoot& root, std::string symbol, stage::Point slideFrom, double reward);

    /// `mc_1` to decline and `mc_2`, which opens `url`, side by side from `corner` on.
    void addChoice(stage::Point corner, std::string label, std::string url);
    virtual void accepted() {}
    virtual void paid() = 0;
    virtual void leave() = 0;

private:
    void update() override;

    double reward_;
    std::optional<int> timer_;
    widgets::Button* decline_ = nullptr;
    widgets::Button* accept_ = nullptr;
};

class AchievementDonePanel : public RewardPanel {
public:
    explicit AchievementDonePanel(GameRoot& root);

private:
    void setUp() override;
    void accepted() override;
    void paid() override;
    void leave() override;

    int achievement_;
};

class RatingOffer : public RewardPanel {
public:
    explicit RatingOffer(GameRoot& root);

private:
    void setUp() override;
    void paid() override;
    void leave() override;
};

/// The social network's dialog for sharing an achievement; empty if its host is not set.
std::string shareAddress(const GameRoot& root, int achievement);

}  // namespace velmora::interface
