/*
 * Five pages of the game's menu are built and run here. The constructors lay out the widgets, and
 * update() polls the buttons with takePress() and then opens another panel, closes the panel slot
 * or hands over to the shell's navigation. The game menu also runs a small state machine, kept in
 * link_ and timer_, that signs in, waits for a profile, asks the server about it and only then
 * links it and saves. The time skip and the staff page instead work on saved values and on the
 * characters in the club.
 */
#include "interface/panels/menu_panels.h"

#include <fmt/core.h>

#include "club/characters/character.h"
#include "club/overlay/interface_layer.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "interface/panels/hud_bar.h"
#include "interface/panels/staff_parts.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "shell/navigation.h"
#include "shell/persistence.h"
#include "shell/services.h"
#include "stage/stage.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"

namespace velmora::interface {
namespace {

using shell::Panel;
using stage::Point;
using stage::Rect;
using texts::Text;
using widgets::Icon;
using widgets::Motion;
using widgets::Plate;
using widgets::Tone;
namespace slide = widgets::slide;
namespace style = widgets::style;

}  // namespace

// The Leave button has no member of its own: update() reads it through backButton().
GameMenu::GameMenu(GameRoot& root) : Page(root, "panell_2", slide::fromBelow) {
    addFrame({110, 40, 580, 400}, upper(Text::Menu));
    addSpotlitFigure(*this, "", {245, 372}, widgets::celebrityOnStageLook, Motion::Pose);
    // Rows are 60 apart and 54 high, so row 4 runs from 320 to 374 and ends just above the problem
    // text at 382.
    const auto entry = [](int row) { return Rect{380, 80.0 + 60 * row, 266, 54}; };
    continue_ = &addButton("mc_1", entry(0), Tone::Pink, Icon::Play, tx(Text::Continue));
    connect_ = &addButton("mc_2", entry(1), Tone::Cyan, Icon::Connect, tx(Text::Connect));
    getCash_ = &addButton("mc_3", entry(2), Tone::Green, Icon::Safe, tx(Text::GetCash));
    options_ = &addButton("mc_5", entry(3), Tone::Violet, Icon::Options, tx(Text::Options));
    addButton("mc_0", entry(4), Tone::Red, Icon::Leave, tx(Text::Leave));
    // What kept Connect from linking, in two lines across the frame's foot.
    problem_ = &addText("txx_1", {136, 382, 528, 46}, style::note.sized(15).colored(widgets::color::gold));
    hidden_ =
        &addButton("mc_boobs", widgets::ButtonClass::Picture, Rect::around({245, 200}, 56, 56), Tone::None);
    // Alpha 0 keeps the button from being drawn while update() still polls it for presses.
    hidden_->alpha = 0;
    userId_ = &addText("userIdTxx", {100, 450, 600, 24}, style::note);
}

// The link timers are advanced before the Connect button is set, so the button reflects any change
// of state made in the same call.
void GameMenu::update() {
    const bool pointerBelow = root().display.input().pointer().y > 430;
    userId_->setText(pointerBelow ? "USER ID : " + root().username : "");

    // The timer is tested before it is lowered, so a wait of 2 ends on the third call (2, 1, 0).
    // When askForProfile() runs here, the next line already sees the new state and takes the first
    // count off the new wait.
    if (link_ == Link::SigningIn && timer_-- <= 0) askForProfile();
    if (link_ == Link::AwaitingProfile && timer_-- <= 0) profileAnswered(std::nullopt);
    connect_->setEnabled(link_ == Link::Idle && canConnect());

    if (continue_->takePress()) club::closePanel(root());
    // A press written by code reaches a disabled button too; it does nothing then.
    if (connect_->takePress() && link_ == Link::Idle && canConnect()) connect();
    if (getCash_->takePress()) open(Panel::GetCash);
    if (options_->takePress()) open(Panel::Options);
    if (backButton()->takePress()) open(Panel::LeaveGame);
    // Only a press raises cheat_, because the count is on the right of the &&. With hiddenPresses
    // at 3, the third press opens the panel, and so does a later one on the same menu, since the
    // count is not set back.
    if (hidden_->takePress() && ++cheat_ >= root().platform.settings.developer.hiddenPresses)
        open(Panel::TimeSkip);
}

// The null test must come first, as the platform may have no social service.
bool GameMenu::canConnect() const {
    const platform::SocialNetwork* social = root().platform.services.social;
    return social != nullptr && social->supportsFacebook() && root().facebookProfileId.empty();
}

void GameMenu::connect() {
    problem_->setText("");
    // A profile linked on this machine before, and not taken up by the game that is being played.
    if (const std::string stored = shell::storedProfileId(root()); !stored.empty()) return askServer(stored);
    // Reached only without a stored profile id. The result of the sign-in is not looked at: the
    // profile is simply asked for once the timer has run out.
    link_ = Link::SigningIn;
    timer_ = shell::profileAskedAfterFrames;
    shell::logInFacebook(root());
}

void GameMenu::askForProfile() {
    link_ = Link::AwaitingProfile;
    timer_ = shell::profileAwaitedFrames;
    // The answer may come after the menu is gone. The callback therefore holds a weak pointer to
    // open_, which dies with the menu, and tests it before it touches any member.
    shell::requestFacebookProfile(root(),
                                  [this, open = std::weak_ptr(open_)](const std::optional<std::string>& id) {
                                      if (!open.expired()) profileAnswered(id);
                                  });
}

/// A profile that comes after the wait is taken all the same, while the menu is open.
void GameMenu::profileAnswered(const std::optional<std::string>& id) {
    // An empty answer comes from the request or from the timeout in update(). Whichever comes
    // first sets the state to Idle, so the second is dropped here and cannot disturb a later step.
    if (!id) {
        if (link_ != Link::AwaitingProfile) return;
        link_ = Link::Idle;
        return problem_->setText(tx(Text::ConnectionProblem));
    }
    // An id is welcome even after the timeout, when the state is Idle again. While the server is
    // being asked it is ignored, so that a second answer does not replace the running request, and
    // canConnect() is tested again because a profile may have been linked in the meantime.
    if (link_ != Link::AskingServer && canConnect()) askServer(*id);
}

/// Nothing is linked before the server has been heard: the game being played must not go over one that
/// the profile holds further on.
void GameMenu::askServer(const std::string& id) {
    link_ = Link::AskingServer;
    problem_->setText("");
    // The callback uses the menu without the open_ test, so the transfer is owned by the menu and
    // goes with it. The id is captured by copy because the parameter is a reference that may not
    // outlive this call.
    serverAsked_ =
        shell::askCloudGame(root(), id, [this, id](shell::CloudGame game) { serverAnswered(id, game); });
}

void GameMenu::serverAnswered(const std::string& id, shell::CloudGame game) {
    // Idle is set before the answer is looked at, so Connect can be tried again after the two
    // answers that return without linking.
    link_ = Link::Idle;
    switch (game) {
        case shell::CloudGame::Unreached: return problem_->setText(tx(Text::ConnectionProblem));
        case shell::CloudGame::FurtherOn: return problem_->setText(tx(Text::ProfileHoldsAGameFurtherOn));
        case shell::CloudGame::None:
        case shell::CloudGame::Behind: break;
    }
    // The game being played becomes the profile's on the server at once.
    shell::linkFacebookProfile(root(), id);
    shell::saveJsonVars(root());
}

LeaveGamePanel::LeaveGamePanel(GameRoot& root) : Page(root, "panell_5", slide::fromAbove) {
    // Laid out as the rank map's leave confirmation is, so that the same question looks the same wherever it
    // is asked.
    addFrame({70, 66, 660, 356}, upper(Text::Leave));
    addSpotlitFigure(*this, "", {180, 380}, widgets::bossLook, Motion::Shrug, 2);
    addPlate(Plate::Paper, {280, 126, 420, 170});
    addText("txx_1", {300, 138, 380, 146}, style::inked.sized(21), tx(Text::LeaveQuestion));
    cancel_ = &addButton("mc_1", {280, 322, 204, 60}, Tone::Red, Icon::No, tx(Text::No));
    confirm_ = &addButton("mc_2", {496, 322, 204, 60}, Tone::Green, Icon::Yes, tx(Text::Yes));
}

// No leads back to the game menu and not to the club; Yes goes through the shell to the main menu.
void LeaveGamePanel::update() {
    if (cancel_->takePress()) open(Panel::GameMenu);
    if (confirm_->takePress()) shell::gotoMainMenu(root());
}

TimeSkipPanel::TimeSkipPanel(GameRoot& root) : Page(root, "panell_27", slide::fromAbove) {
    addFrame({120, 56, 560, 354}, texts::upperCase(root.txx.tool(root.langue, texts::ToolText::TimeSkip)));
    addPicture("ui/rays", Point{400, 150}, 0.55);
    addPicture("icons/clock", Point{400, 150}, 2.4);
    shown_ = &addText("txx_1", {300, 216, 200, 48}, style::title);
    // Pairs of the hours that a button adds and the x of its centre. Their order also gives the
    // names, from mc_1 to mc_4.
    constexpr std::array steps{std::pair{-12, 190}, std::pair{-1, 260}, std::pair{1, 540},
                               std::pair{12, 610}};
    for (const auto& [hours, across] : steps) {
        // The name is made before the button joins steps_, hence the + 1. The sign of the hours
        // picks the arrow, and the steps of 12 get the larger button.
        auto& button =
            addRoundButton(fmt::format("mc_{}", steps_.size() + 1), {1.0 * across, 240}, Tone::Violet,
                           hours < 0 ? Icon::Back : Icon::Next, std::abs(hours) > 1 ? 68 : 52);
        steps_.emplace_back(&button, hours);
    }
    addRoundButton("mc_0", {400, 334}, Tone::Pink, Icon::Play, 72);
}

void TimeSkipPanel::update() {
    for (const auto& [button, hours] : steps_) {
        // The total stops at zero: from 5 hours, a press on -12 gives 0 and not -7, so the time
        // stamp is never moved forward.
        if (button->takePress()) hourss_ = std::max(hourss_ + hours, 0);
    }
    shown_->setNumber(hourss_, "", " HOURS");
    if (!backButton()->takePress()) return;
    // The time stamp is in milliseconds, so 2 hours move it back by 7,200,000. The factor 60.0
    // makes the product a double; as an int it would overflow from 597 hours on. This must be done
    // before the club is loaded again.
    userVars()[key::timeStamp] -= hourss_ * 60.0 * 60 * 1000;
    shell::gotoLoadingGameplay(root());
}

BossCard::BossCard(GameRoot& root) : Page(root, "panell_22") {
    constexpr Rect box{70, 44, 660, 410};
    addFrame(box, "DE VAROV");
    addSpotlitFigure(*this, "", {210, 406}, widgets::bossLook, Motion::Wave);
    addText("txx_1", {340, 96, 350, 52}, style::heading.sized(36), tx(Text::Hi));
    addPlate(Plate::Paper, {340, 156, 350, 256});
    addText("txx_2", {360, 170, 310, 228}, style::inked.sized(20), tx(Text::BossIntroduction));
    addBackButton(box);
}

// Back clears the pause flag and goes on to the game menu instead of closing the panel slot.
void BossCard::update() {
    if (!backButton()->takePress()) return;
    root().pausedd = false;
    open(Panel::GameMenu);
}

// The figures are read once, here. Staff who come or go while the page is open do not change them.
StaffAtWorkPanel::StaffAtWorkPanel(GameRoot& root) : Page(root, "panell_28", slide::fromAbove) {
    constexpr Rect box{50, 44, 700, 410};
    addFrame(box, upper(Text::Staff));
    addBackButton(box);
    addText("txx_1", {100, 86, 600, 46}, style::body, tx(Text::StaffAtWorkNotice));
    for (const shell::StaffType type : shell::staffTypes) addType(type);
    addAmount("staffBoxx", {190, 378, 150, 38}, "icons/staff", style::label)
        .setNumber(staffShare(root), "", "%");
    hire_ = &addButton("mc_1", {400, 368, 230, 58}, Tone::Green, Icon::Yes, tx(Text::Hire));
}

// Types are numbered from 1, which places the cards: type 1 starts at x 86, type 2 at 245. The
// title has taken txx_1, so the roles start at txx_2 and the counts at txx_6; a fifth type would
// give its role the name of the first count.
void StaffAtWorkPanel::addType(shell::StaffType type) {
    const int number = static_cast<int>(type);
    const Rect card{86.0 + 159 * (number - 1), 140, 151, 212};
    const club::Slots places = club::slotsOf(type);
    // Counts the type's slots whose character is in the club now. One present in three slots reads
    // "1/3", and a single one is enough for the active card.
    const auto present = std::ranges::count_if(
        places, [this](int slot) { return club::scene(root()).character(slot).present(); });

    addPlate(present > 0 ? Plate::ActiveCard : Plate::Card, card);
    const Point centre{card.centre().x, card.y + 68};
    addPicture("ui/rays", centre, 0.34);
    add<widgets::IconClip>(fmt::format("iconn_{}", number), root().art, centre, 100)
        .show(static_cast<widgets::StaffIcon>(type));
    addText(fmt::format("txx_{}", number + 1), {card.x + 8, card.y + 126, card.width - 16, 36},
            style::label.sized(17), upper(roleOf(type)));
    addText(fmt::format("txx_{}", number + 5), {card.x + 8, card.y + 160, card.width - 16, 40},
            style::heading.sized(28), fmt::format("{}/{}", present, std::ssize(places)));
}

void StaffAtWorkPanel::update() {
    if (backButton()->takePress()) club::closePanel(root());
    if (hire_->takePress()) open(Panel::Roster);
}

}  // namespace velmora::interface
