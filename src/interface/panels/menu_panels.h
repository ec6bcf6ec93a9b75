#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"
#include "shell/persistence.h"
#include "widgets/page.h"

namespace velmora::interface {

class GameMenu : public widgets::Page {
public:
    explicit GameMenu(GameRoot& root);

private:
    /// Linking the social profile, as the connect page of the main menu does it: a sign-in, the profile
    /// asked for four seconds later and awaited for twelve; then the server, which may hold a game of the
    /// profile's further on than this one.
    enum class Link { Idle, SigningIn, AwaitingProfile, AskingServer };

    void update() override;
    void connect();
    void askForProfile();
    void profileAnswered(const std::optional<std::string>& id);
    void askServer(const std::string& id);
    void serverAnswered(const std::string& id, shell::CloudGame game);
    /// Whether a profile can be linked now: the platform has the social service and none is linked yet.
    bool canConnect() const;

    widgets::Button* continue_ = nullptr;
    widgets::Button* connect_ = nullptr;
    widgets::Button* getCash_ = nullptr;
    widgets::Button* options_ = nullptr;
    widgets::Button* hidden_ = nullptr;
    stage::TextField* userId_ = nullptr;
    stage::TextField* problem_ = nullptr;
    int cheat_ = 0;
    Link link_ = Link::Idle;
    int timer_ = 0;
    /// Held by the answers that the menu waits for: a profile that comes once it has closed links nothing.
    std::shared_ptr<const bool> open_ = std::make_shared<const bool>(true);
    std::unique_ptr<platform::Transfer> serverAsked_;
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
