#include "club/overlay/announcements.h"

#include "club/characters/cast.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "shell/sound.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"
#include "widgets/confetti.h"

namespace velmora::club {
namespace {

using shell::Sfx;
using stage::Point;
using stage::Rect;
using texts::Line;
using widgets::Plate;
namespace style = widgets::style;

constexpr double boxUp = 480;
constexpr double boxDown = 600;
constexpr double bannerAway = -350;

/// The voice that goes with a line, or `otherwise`.
Sfx voiceOf(Line line, Sfx otherwise) {
    const int number = static_cast<int>(line);
    const auto among = [number](std::initializer_list<int> lines) {
        return std::ranges::count(lines, number) > 0;
    };
    const auto from = [number](int first, int last) { return number >= first && number <= last; };
    if (from(7, 10) || among({32, 66}) || from(69, 77)) return Sfx::BossPleased;
    if (among({3, 4, 11, 19}) || from(22, 33)) return Sfx::BossWorried;
    return among({35, 43, 51, 57, 63}) ? Sfx::BossSmitten : otherwise;
}

void startCelebrityShow(GameRoot& root, Character& celebrity) {
    celebrity.energy = shell::seconds(30);
    celebrity.stadeSuit = false;
    clearActions(root, celebrity);
    root.userVars[key::notoriety] += 30;
    root.userVars[key::notorietyTimer] = shell::seconds(30);
}

}  // namespace

void dialGo(GameRoot& root, Line line, Sfx voice) {
    shell::sfxGo(root, Sfx::DialogueLine);
    if (line >= Line::FirstVisit1 && line <= Line::SecondVisit1) {
        root.persoOn = 0;
        root.camWhat = SceneId::character(bossSlot);
    }
    voice = voiceOf(line, voice);
    if (voice != Sfx::None) shell::sfxGo(root, voice, 1);
    root.dialOn = line;
    interr(root).dial.say(line);
}

void flash(GameRoot& root) {
    interr(root).fx.gotoAndPlay(Flash::brightFrame);
}

void softFlash(GameRoot& root) {
    interr(root).fx.gotoAndPlay(Flash::softFrame);
}

DialogueBox::DialogueBox(GameRoot& root) : Widget(root) {
    constexpr Rect card{130, -118, 640, 108};
    constexpr Point nextAt{738, -62};
    constexpr double nextSize = 68;
    addShield(card);
    addPlate(Plate::Paper, card);
    // The text's box ends well short of the next button: a language read from the right starts its lines at
    // that end, and keeps there the room that one read from the left leaves at its ragged end.
    txx_ = &addBoxedText("boxx_1", {190, -110, nextAt.x - nextSize / 2 - textToNext - 190, 90},
                         style::inked.sized(19).aligned(stage::Align::Start));

    std::vector<const stage::Picture*> portraits;
    for (const char* name : {"portraits/boss", "portraits/celebrity", "portraits/officer"}) {
        portraits.push_back(root.art.has(name) ? &root.art.picture(name) : nullptr);
    }
    speaker_ = &add<stage::PictureClip>("boxx_2", std::move(portraits));
    speaker_->moveTo({96, 0});
    next_ = &addRoundButton("mc_1", nextAt, widgets::Tone::Pink, widgets::Icon::Proceed, nextSize);
    y = boxDown;
    visible = false;
}

void DialogueBox::say(Line line) {
    txx_->setText(root().txx.line(root().langue, line));
    speaker_->gotoAndStop(static_cast<int>(shell::speakerOf(line)));
    // A box that is up already ducks, so that each new line is noticed.
    if (y <= boxUp + 5) y += 80;
}

void DialogueBox::run() {
    const bool speaking = root().dialOn != Line::None;
    stage::ease(y, speaking ? boxUp : boxDown, 0.4);
    // It stands over the panel slot, so a full-screen panel, which stops the club, hides it until it is
    // closed.
    visible = (speaking || y < boxDown - 10) && clubInView(root());
    if (next_->takePress() && speaking) proceed();
}

void DialogueBox::proceed() {
    const Line line = root().dialOn;
    Character& celebrity = scene(root()).character(celebritySlot);
    switch (line) {
        case Line::OfficerDemand:
            openPanel(root(), shell::Panel::PoliceBill);
            cancelTuto(root());
            root().pausedd = true;
            break;
        case Line::FirstVisit8:
        case Line::ThirdVisit6:
        case Line::Farewell6:
        case Line::Return4: celebrity.energy = 0; break;
        case Line::SecondVisit8: startCelebrityShow(root(), celebrity); break;
        default: break;
    }
    if (shell::endsConversation(line)) {
        root().dialOn = Line::None;
    } else {
        dialGo(root(), line + 1);
    }
}

std::string achievementPicture(int achievement) {
    return "achievements/" + std::to_string(achievement);
}

/// Where the banner's parts are laid out, before it is lowered under the activity feed.
constexpr stage::Rect achievementCard{-20, 76, 350, 84};
/// Below the feed's four lines, so that neither covers the other.
constexpr double bannerDrop = ActivityFeed::area.bottom() + 10 - achievementCard.y;

AchievementBanner::AchievementBanner(GameRoot& root) : Widget(root, 2) {
    addPlate(Plate::ActiveCard, achievementCard);
    addPicture("ui/rays", Point{46, 118}, 0.36);
    picture_ = &add<widgets::IconClip>("boxx", root.art, Point{46, 118}, 68);
    title_ = &addText("txx_1", {90, 80, 230, 24}, style::heading.sized(15));
    // Apart from the title by more than the marks that some languages set over capitals.
    name_ = &addText("txx_2", {90, 110, 230, 46}, style::label.sized(16));
    confetti_ = &add<widgets::Confetti>("confetti", root, widgets::Confetti::Variant::Sideways);
    confetti_->moveTo({70, 110});
    confetti_->drawFrom(paperLuck_);
    x = bannerAway;
    y = bannerDrop;
    visible = false;
}

void AchievementBanner::run() {
    if (root().achiv != 0) announce(std::exchange(root().achiv, 0));
    const bool over = runsOut(root().achivTimer, root().slowmotion);
    stage::ease(x, over ? bannerAway : 0, 0.4 * root().slowmotion);
    visible = x >= bannerAway + 5;
    gotoAndStop(visible ? 2 : 1);
    confetti_->gotoAndStop(visible ? 2 : 1);
    // Put away with the banner, so that the next achievement throws a fresh handful.
    if (!visible) {
        for (int piece : oneTo(widgets::Confetti::pieceCount)) confetti_->piece(piece).resett = notANumber;
    }
}

void AchievementBanner::wait() {
    visible = false;
}

stage::Rect AchievementBanner::card() const {
    return shown() ? stageMatrix()(achievementCard) : stage::Rect{};
}

void AchievementBanner::announce(int achievement) {
    shell::sfxGo(root(), Sfx::Fanfare);
    flash(root());
    userVars().setFlag(key::ac(achievement), true);
    x = bannerAway;
    paperLuck_ = shell::Random(static_cast<std::uint64_t>(achievement));
    picture_->show(achievement, achievementPicture(achievement));
    title_->setText(tx(texts::Text::AchievementDone));
    name_->setText(texts::upperCase(root().txx.achievement(root().langue, achievement)));
}

Flash::Flash() : Clip(8) {
    add<stage::Fill>("", stage::stageRect, widgets::color::paper);
    visible = false;
}

void Flash::frameScript(int frame) {
    visible = frame > 1;
    alpha = 0.5 * std::pow(0.6, frame - brightFrame);
    if (!visible) stop();
}

}  // namespace velmora::club
