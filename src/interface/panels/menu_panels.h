#pragma once

#include "widgets/page.h"

namespace velmora::interface {

class GameMenu : public widgets::Page {
public:
    explicit GameMenu(GameRoot& root);

private:
    void update() override;

    widgets::Button* continue_ = nullptr;
    widgets::Button* getCash_ = nullptr;
    widgets::Button* options_ = nullptr;
    widgets::Button* hidden_ = nullptr;
    stage::TextField* userId_ = nullptr;
    int cheat_ = 0;
};

class LeaveGamePanel : public widgets::Page {
public:
    explicit LeaveGamePanel(GameRoot& root);

private:
    void update() override;

    widgets::Button* cancel_ = nullptr;
    widgets::Button* confirm_ = nullptr;
};

/// A developer tool: enters the club again as if some hours had passed.
class TimeSkipPanel : public widgets::Page {
public:
    explicit TimeSkipPanel(GameRoot& root);

private:
    void update() override;

    std::vector<std::pair<widgets::Button*, int>> steps_;
    stage::TextField* shown_ = nullptr;
    int hourss_ = 0;
};

class BossCard : public widgets::Page {
public:
    explicit BossCard(GameRoot& root);

private:
    void update() override;
};

class StaffAtWorkPanel : public widgets::Page {
public:
    explicit StaffAtWorkPanel(GameRoot& root);

private:
    void addType(shell::StaffType type);
    void update() override;

    widgets::Button* hire_ = nullptr;
};

}  // namespace velmora::interface
