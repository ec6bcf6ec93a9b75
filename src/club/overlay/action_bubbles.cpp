/*
 * Lends a small set of round buttons to the action points that are in view. Each run gives an idle
 * bubble a free point through takePoint, then serve places it, handles its press and gives the
 * point back once it leaves the stage. A bubble's what and the actionsTaken flag must change
 * together, or a point would get two bubbles or none.
 */
#include "club/overlay/scene_overlay.h"
#include "club/panel_slot.h"
#include "club/scene/scene.h"
#include "shell/navigation.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

using shell::Panel;
using shell::Sfx;
using stage::Point;
using widgets::Icon;

struct Purpose {
    Icon icon;
    /// None leaves the club.
    Panel panel;
    bool pauses;
    Sfx sound;
    /// The tutorial step that introduces it, if any.
    int lesson;
};

constexpr std::array purposes{
    Purpose{Icon::Binder, Panel::Roster, true, Sfx::RosterOpened, 0},
    Purpose{Icon::Office, Panel::Office, false, Sfx::OfficeOpened, 4},
    Purpose{Icon::Safe, Panel::Safe, false, Sfx::SafeOpened, 10},
    Purpose{Icon::Trophy, Panel::Achievements, true, Sfx::None, 0},
    Purpose{Icon::Liquor, Panel::LiquorStock, false, Sfx::None, 8},
    Purpose{Icon::Construction, Panel::Construction, false, Sfx::None, 7},
    Purpose{Icon::Door, Panel::None, false, Sfx::None, 0},
};

const Purpose& purposeOf(int iconn) {
    const auto found = std::ranges::find(purposes, static_cast<Icon>(iconn), &Purpose::icon);
    // An icon that is not in the table gets the first entry, the roster, so the order of the table
    // matters.
    return found != purposes.end() ? *found : purposes.front();
}

bool taught(const shell::Record& userVars, const Purpose& purpose) {
    // The door is tested first because its lesson is 0, which would otherwise make it available
    // from the start.
    if (purpose.icon == Icon::Door) return userVars.isOn(key::tuto(3));
    return purpose.lesson == 0 || !userVars.isOff(key::tuto(purpose.lesson));
}

void carryOut(GameRoot& root, const Purpose& purpose) {
    // This also clears the pause when pauses is false. Office and LiquorStock are then paused by
    // reactToPanel in the club's loop, which does not list them among its running panels.
    root.pausedd = purpose.pauses;
    if (purpose.panel == Panel::None) {
        shell::gotoSubMenu(root);
        return;
    }
    if (purpose.panel == Panel::Construction) root.constructionOn = true;
    openPanel(root, purpose.panel);
    if (purpose.sound != Sfx::None) shell::sfxGo(root, purpose.sound);
}

Point onScreen(const GameRoot& root, int point) {
    return scene(root).onScreen(scene(root).positionOf(root.actionsWhat[point]));
}

}  // namespace

class ActionBubbles::Bubble : public widgets::Button {
public:
    explicit Bubble(GameRoot& root)
        : Button(root, widgets::ButtonClass::QuietRound, stage::Rect::around(parking, 62, 62),
                 widgets::Tone::Cyan) {}

    static constexpr Point parking{-200, -200};
    /// The action point that it sits on, 0 for none.
    int what = 0;

    stage::Field field(std::string_view name) override {
        return stage::Lookup(name)("what", what).orElse(Button::field(name));
    }
};

ActionBubbles::ActionBubbles(GameRoot& root) : Widget(root) {
    for (int number : oneTo(bubbles_.size()))
        bubbles_[number] = &add<Bubble>("mc_" + std::to_string(number), root);
}

void ActionBubbles::run() {
    for (Bubble* bubble : bubbles_) {
        if (bubble->what == 0) takePoint(*bubble);
        if (bubble->what != 0) serve(*bubble);
    }
}

void ActionBubbles::takePoint(Bubble& bubble) {
    bubble.moveTo(Bubble::parking);
    bubble.visible = false;
    // Lower numbers are served first when more points are in view than there are idle bubbles. The
    // icon is read only here, so a later change to actionsIconn shows once the point is taken
    // anew.
    for (int point : oneTo(shell::actionPointCount)) {
        const Point at = onScreen(root(), point);
        if (root().actionsTaken[point] || !(at.x > 50 && at.x < 750 && at.y > 50 && at.y < 750)) continue;
        bubble.what = point;
        bubble.setIcon(static_cast<Icon>(root().actionsIconn[point]));
        root().actionsTaken[point] = true;
        return;
    }
}

void ActionBubbles::serve(Bubble& bubble) {
    const Purpose& purpose = purposeOf(bubble.iconn());
    bubble.visible = userVars().isOn(key::tuto(2)) || purpose.icon == Icon::Binder;
    bubble.setEnabled(taught(userVars(), purpose));
    bubble.moveTo(onScreen(root(), bubble.what));
    if (bubble.takePress()) carryOut(root(), purpose);
    // The limits are wider than the 50 to 750 of takePoint, so a bubble does not flicker at the
    // edge: a point at x = 30 keeps its bubble but would not be given one.
    if (!stage::Rect{0, 0, 800, 800}.contains(bubble.position())) {
        root().actionsTaken[std::exchange(bubble.what, 0)] = false;
    }
}

}  // namespace velmora::club
