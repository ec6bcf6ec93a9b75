/*
 * Shows the short-lived effects and the mess of the club. addEffects has to run first: it builds
 * five stars and five cash pop-ups, which are then reused in turn. particulesGameplay is the step
 * per pass, and starsGo and popUpCash start effects that later passes carry on. Where bottles and
 * puddles lie is not kept here but read from userVars each time.
 */
#include "club/effects/effects.h"

#include "club/characters/character.h"
#include "club/effects/star.h"
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"
#include "club/rules/progress.h"
#include "club/scene/camera.h"
#include "club/scene/scene.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

using stage::Point;

constexpr int ringSize = 5;

class CashPopUp : public widgets::Widget {
public:
    explicit CashPopUp(GameRoot& root)
        : Widget(root, 2),
          txx_(addText("txx", stage::Rect::around({}, 140, 34), widgets::style::money.sized(25))) {
        addPicture("club/cash_note", {-58, 0}, 0.7);
        visible = false;
    }

    void show(Point at, double amount) {
        txx_.setNumber(amount, "$");
        moveTo(at);
        timer_ = shell::seconds(1);
    }

    void run() {
        // show leaves the note hidden; it appears with the next run and then climbs 2 units a tick
        // until its second is over.
        visible = !runsOut(timer_, root().slowmotion);
        gotoAndStop(visible ? 2 : 1);
        if (visible) y -= 2 * root().slowmotion;
    }

    std::string symbol() const override { return "Symbol169_249"; }

private:
    stage::TextField& txx_;
    double timer_ = 0;
};

/// Unseen; it keeps hold of the scene's two rings of effects.
struct Rings : stage::Node {
    Numbered<Star*, ringSize> stars{};
    Numbered<CashPopUp*, ringSize> popUps{};
};

// Works once addEffects has put a Rings into effects; before that there is nothing to dereference.
Rings& rings(const GameRoot& root) {
    return static_cast<Rings&>(*scene(root).effects);
}

template <class T>
T& takeNext(Numbered<T*, ringSize>& ring, int& next) {
    // The number runs from 1 to 5, and 5 % 5 + 1 leads back to 1. exchange returns the old number,
    // so the entry used longest ago is taken, even if it is still showing.
    return *ring[std::exchange(next, next % ringSize + 1)];
}

void showMess(GameRoot& root, stage::Clip& clip, const Mess& mess, int number, int homeZone) {
    const shell::Record& userVars = root.userVars;
    const bool lies = userVars.has(mess.zone(number)) && userVars[mess.zone(number)] != 0;
    clip.gotoAndStop(lies ? 2 : 1);
    if (!lies) return;
    // A function and not a value, because scatter rewrites the coordinates and they are read again
    // for moveTo.
    const auto place = [&] { return Point{userVars[mess.x(number)], userVars[mess.y(number)]}; };
    // Coordinates outside the scene are replaced in the record itself, so the next pass finds the
    // new ones.
    if (!scene(root).limits().contains(place())) scatter(root, mess, number, homeZone);
    clip.moveTo(place());
}

/// A dancer's own clip draws the pole that she holds.
bool poleInUse(const Scene& club, int pole) {
    return std::ranges::any_of(stripperSlots, [&](int slot) {
        const Character& dancer = club.character(slot);
        // A dancer still on her way does not hold the pole yet, so it stays visible.
        return dancer.does(Action::PoleDance) && dancer.actionWhat == pole && !dancer.moving;
    });
}

void runEffects(GameRoot& root) {
    Scene& club = scene(root);
    for (Star* star : rings(root).stars) star->run();
    for (CashPopUp* popUp : rings(root).popUps) popUp->run();
    for (SpeechBubble* bubble : interr(root).gameplay.bubbles) bubble->run();
    for (int pole : oneTo(shell::poleCount)) club.pole(pole).visible = !poleInUse(club, pole);
    for (int n : oneTo(shell::bottleCount)) showMess(root, club.bottle(n), bottleMess, n, mainFloorZone);
    for (int n : oneTo(shell::puddleCount)) showMess(root, club.puddle(n), puddleMess, n, toiletsZone);
    for (int table : oneTo(shell::tableCount)) {
        club.table(table).showEmpties(root.userVars.index(key::tableBeers(table), 0, Table::mostEmpties));
        root.tablePlaces[table] = std::clamp(root.tablePlaces[table], 0, shell::seatsPerTable);
    }
}

}  // namespace

void addEffects(GameRoot& root) {
    Scene& club = scene(root);
    // Must be set before the loop, which reaches the rings through it.
    club.effects = &club.add<Rings>("");
    auto& shine = club.add<Burst>("starShine", root, 8, 20);
    shine.boxx.addPicture("ui/shine", Point{0, -20}).tint = widgets::color::gold;
    shine.boxx.addPicture("ui/sparkle", Point{0, -20}, 1.5);
    for (int number : oneTo(ringSize)) {
        rings(root).stars[number] = &club.add<Star>("star_" + std::to_string(number), root, shine);
        rings(root).popUps[number] = &club.add<CashPopUp>("cash_" + std::to_string(number), root);
    }
}

void particulesGameplay(GameRoot& root) {
    if (root.pausedd) return;
    if (root.lockCode != shell::Block::WallCulling) cullWalls(root);
    if (root.lockCode != shell::Block::Effects) runEffects(root);
    ageNotoriety(root);
}

// With more than five the ring comes round: of 7 stars the first two are thrown again.
void starsGo(GameRoot& root, Point source, int count) {
    for (int thrown = 0; thrown < count; ++thrown)
        takeNext(rings(root).stars, root.stars_nb).throwFrom(source);
}

void popUpCash(GameRoot& root, Point source, double amount) {
    const Point at = source - Point{0, 100};
    takeNext(rings(root).popUps, root.cash_nb).show(at, amount);
    shell::sfxGo(root, shell::Sfx::Income, at);
}

void scatter(GameRoot& root, const Mess& mess, int number, int zone) {
    const Point middle = scene(root).zone(zone).position();
    // The zone is written along with the point, so that mess brought back from outside belongs to
    // the zone where it now lies.
    root.userVars[mess.zone(number)] = zone;
    root.userVars[mess.x(number)] = middle.x + root.random.within(-125, 125);
    root.userVars[mess.y(number)] = middle.y + root.random.within(-62, 63);
}

}  // namespace velmora::club
