/*
 * Plays the tutorial by reading shown values as text and answering with tap and drag commands. One
 * call of act takes one branch, in a fixed order: an open dialogue line, the roster, another
 * panel, and else the club view. In the club the pointer decides between tapping a character,
 * using a prop's bubble and dragging the view. pointedAt_, ordered_ and orders_ carry over between
 * looks, and playUntil runs the frames in which a tap takes effect.
 */
#include "support/new_player.h"

#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/overlay/selection_box.h"

namespace velmora::testing {
namespace {

using shell::Panel;

}  // namespace

// Compares text, so an empty answer counts as not shown, just as "0" does.
bool NewPlayer::shows(const std::string& path) {
    return get(path + ".visible") == "1";
}

bool NewPlayer::act() {
    // Returns even when the tap fails, so neither a panel nor the pointer is touched while a line
    // is open.
    if (number("dialOn") != 0 && shows("interr.dial")) return tries("tap interr.dial.mc_1");
    if (panel() == static_cast<int>(Panel::Roster)) return hire();
    if (panel() != static_cast<int>(Panel::Hud)) return followPanel();
    // Clears only while step() is below 2; in a running step followPointer still needs the name
    // after the arrow has gone.
    forgetPointedAt();
    return followPointer();
}

// The condition is tested before each look and once after the last, so one that already holds
// costs no frames. What act returns is ignored: a look with nothing to do just lets five frames
// pass.
bool NewPlayer::playUntil(const std::function<bool()>& reached, int looks) {
    for (int look = 0; look < looks; ++look) {
        if (reached()) return true;
        act();
        frames(5);
    }
    return reached();
}

bool NewPlayer::followPointer() {
    if (shows("interr.gameplay.persoOn") && number("persoOn") != 0) {
        if (tapFlashing(*club::interr(root()).gameplay.persoOn) || giveFirstOrder()) return true;
    }
    if (!shows("interr.gameplay.arrow")) {
        // The step still waits on whom the pointer showed: the player taps them again.
        if (!pointedAt_.empty() && number("persoOn") == 0 && !underABubble("cnt." + pointedAt_))
            return tries("tap cnt." + pointedAt_);
        return orderWaitingStaff();
    }
    const std::string target = get("arrow");
    if (target.starts_with("c_")) {
        // Kept before the tap, so the character is remembered even if the tap fails and the view
        // is dragged instead.
        pointedAt_ = target;
        return tries("tap cnt." + target) || dragTowardPointer();
    }
    for (const auto& [prop, purpose] : tutorialProps) {
        if (target != prop) continue;
        // Bubbles are matched by their `what` value, not by their own number: for "safe" the
        // purpose is 3, and whichever of the seven holds 3 is tapped. Without a match the view is
        // dragged.
        for (int bubble = 1; bubble <= 7; ++bubble) {
            const std::string path = "interr.gameplay.actions.mc_" + std::to_string(bubble);
            if (number(path + ".what") == purpose && tries("tap " + path)) return true;
        }
    }
    return dragTowardPointer();
}

bool NewPlayer::giveFirstOrder() {
    const int selected = whole("persoOn");
    // Each of the characters 2 to 7 gets this order once. The range test must stand before the
    // index, as it keeps `selected` inside the eight entries of ordered_.
    const bool wanted = step() == 3 && selected >= 2 && selected <= 7 && !ordered_[selected];
    if (!wanted || !tries("tap interr.gameplay.persoOn.mc_1")) return false;
    // Marked only after the tap worked, so a failed one is tried again on a later look.
    ordered_[selected] = true;
    return true;
}

bool NewPlayer::orderWaitingStaff() {
    if (entry(3) != 2) return false;
    // The second order to dancers, who then fetch the guests who sit on at their tables; the first to others.
    if (const int selected = whole("persoOn"); selected >= 2 && selected <= 13) {
        // orders_ counts orders to dancers only, since && skips the increment for others, and all
        // dancers share it: their first order taps mc_1, the second mc_2, the third mc_1 again.
        const bool dancer = selected <= 5;
        const std::string order = dancer && ++orders_ % 2 == 0 ? "mc_2" : "mc_1";
        return tries("tap interr.gameplay.persoOn." + order);
    }
    for (int employee = 2; employee <= 13; ++employee) {
        const std::string path = "cnt.c_" + std::to_string(employee);
        // The tap only selects the character; the order follows on a later look, when persoOn
        // holds the number.
        if (get(path + ".frame") != "2" || !shows(path + ".arrow") || underABubble(path)) continue;
        if (tries("tap " + path)) return true;
    }
    return false;
}

bool NewPlayer::tapFlashing(const stage::Node& within) {
    std::vector<const widgets::Button*> buttons;
    collectButtons(within, buttons);
    for (const widgets::Button* button : buttons) {
        // Only the first flashing button is tried; if its tap fails, the others are not.
        if (button->flashing) return tapAt(*button);
    }
    return false;
}

void NewPlayer::collectButtons(const stage::Node& node, std::vector<const widgets::Button*>& into) {
    if (const auto* button = dynamic_cast<const widgets::Button*>(&node)) {
        if (button->shown() && button->enabled()) into.push_back(button);
        // A button is a leaf here: buttons nested inside it are not collected, even when it cannot
        // be pressed itself.
        return;
    }
    if (const stage::Clip* clip = node.asClip()) {
        for (const auto& child : clip->children()) collectButtons(*child, into);
    }
}

bool NewPlayer::underABubble(const std::string& character) {
    const double x = number("cnt.x") + number(character + ".x");
    const double y = number("cnt.y") + number(character + ".y");
    // A spot too near the edge is reported as covered, so that callers pass it over: y = 150 gives
    // true with no bubble about.
    if (y < 160 || y > 470 || x < 40 || x > 760) return true;
    for (int bubble = 1; bubble <= 7; ++bubble) {
        const std::string path = "interr.gameplay.actions.mc_" + std::to_string(bubble);
        // The covered box is taller than wide: a bubble at (300, 200) covers (350, 340), as 50 <
        // 80 and 140 < 160.
        if (shows(path) && std::abs(number(path + ".x") - x) < 80 && std::abs(number(path + ".y") - y) < 160)
            return true;
    }
    return false;
}

bool NewPlayer::hire() {
    const std::string roster = "interr.panell.boxx_10.";
    if (shows(roster + "boxx_1") && tries("tap " + roster + "boxx_1.mc_3")) return true;
    if (shows(roster + "boxx_2.arrow") && tries("tap " + roster + "boxx_2.mc_1.mc_2")) return true;
    if (shows(roster + "arrow")) {
        for (int tab = 1; tab <= 4; ++tab) {
            const std::string path = roster + "mc_" + std::to_string(tab);
            // The arrow means the tab whose x is within 5 of its own. If no tab lines up, or its
            // tap fails, mc_0 is tapped.
            const bool under = std::abs(number(path + ".x") - number(roster + "arrow.x")) < 5;
            if (under && tries("tap " + path)) return true;
        }
        return tries("tap " + roster + "mc_0");
    }
    return false;
}

bool NewPlayer::followPanel() {
    widgets::Page* page = club::interr(root()).panell.page();
    if (page == nullptr || !page->onStage()) return false;
    if (tapFlashing(*page)) return true;
    // The promotion that the tutorial asks for comes first among the offers.
    if (panel() == static_cast<int>(Panel::Promotions)) return tries("tap interr.panell.boxx_14.mc_1");
    return followArrowOrGoBack();
}

bool NewPlayer::followArrowOrGoBack() {
    widgets::Page* page = club::interr(root()).panell.page();
    if (page == nullptr || !page->onStage()) return false;
    std::vector<const widgets::Button*> buttons;
    collectButtons(*page, buttons);
    const widgets::Button* wanted = nullptr;
    if (const stage::Node* arrow = page->child("arrow"); arrow != nullptr && arrow->shown()) {
        // The arrow stands over what it points at.
        const stage::Point tip = arrow->toStage() + stage::Point{0, 50};
        // The null test lets the first button win at whatever distance, so the starting 0 is not
        // compared with anything.
        double nearest = 0;
        for (const widgets::Button* button : buttons) {
            const stage::Point at = button->toStage() - tip;
            const double distance = std::hypot(at.x, at.y);
            if (wanted == nullptr || distance < nearest) wanted = button, nearest = distance;
        }
    } else {
        // Back to the club: by "continue" or "no" where the panel asks, else by its back button.
        for (const widgets::Icon way : {widgets::Icon::No, widgets::Icon::Play}) {
            // Play is searched after No and overwrites it, so it wins where both are present;
            // among buttons with the same icon the last one wins.
            for (const widgets::Button* button : buttons) {
                if (button->iconn() == static_cast<int>(way)) wanted = button;
            }
        }
        widgets::Button* back = page->backButton();
        if (wanted == nullptr && back != nullptr && back->enabled()) wanted = back;
    }
    return wanted != nullptr && tapAt(*wanted);
}

void NewPlayer::drag(double dx, double dy) {
    // From a spot of bare floor: a drag that barely moves is a tap, and one on the door's bubble leaves.
    stage::Point from{400, 240};
    for (const stage::Point spot : {stage::Point{400, 240}, stage::Point{250, 300}, stage::Point{550, 300}}) {
        from = spot;
        // If all three spots are near a bubble, the drag starts from the last, (550, 300).
        if (!nearABubble(spot)) break;
    }
    run("press " + std::to_string(from.x) + " " + std::to_string(from.y) + "; frames 2");
    // The way is split into four moves with a frame after each: a dx of 100 passes 25, 50, 75 and
    // 100 from the start.
    for (int part = 1; part <= 4; ++part) {
        run("move " + std::to_string(from.x + dx * part / 4) + " " + std::to_string(from.y + dy * part / 4) +
            "; frames 1");
    }
    run("release; frames 3");
}

bool NewPlayer::nearABubble(stage::Point spot) {
    constexpr double reach = 50;
    for (int bubble = 1; bubble <= 7; ++bubble) {
        const std::string path = "interr.gameplay.actions.mc_" + std::to_string(bubble);
        if (shows(path) && std::hypot(number(path + ".x") - spot.x, number(path + ".y") - spot.y) < reach)
            return true;
    }
    return false;
}

bool NewPlayer::dragToward(double x, double y) {
    // The view moves against the offset: a point at x = 700 gives 400 - 700 = -300, clamped to
    // -150. Points farther off need several looks.
    drag(std::clamp(400 - x, -150.0, 150.0), std::clamp(280 - y, -150.0, 150.0));
    return true;
}

bool NewPlayer::dragTowardPointer() {
    return dragToward(number("interr.gameplay.arrow.x"), number("interr.gameplay.arrow.y") - 40);
}

bool NewPlayer::tapAt(const stage::Node& node) {
    // Taps by stage coordinates because callers hold a node and not its path.
    const stage::Point at = node.toStage();
    return tries("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
}

}  // namespace velmora::testing
