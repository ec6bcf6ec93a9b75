/*
 * Runs bar service as a hand-off between functions that share one delivery state. With free hands,
 * stock and a place behind her bar, serveAtBar moves waiting clients and the barmaid into serving;
 * handOverBottle, called from keepDuties whatever her action is, acts once that state says a
 * bottle is ready, then resets it. The bar number travels in actionWhat, set when takeBar starts
 * the shift.
 */
#include "club/characters/behaviours.h"
#include "shell/sound.h"

namespace velmora::club {
namespace {

constexpr Numbered<Facing, shell::barCount> towardsCounter{{Facing::TowardsRight, Facing::AwayLeft}};
constexpr Numbered<Point, shell::barCount> ontoCounter{{Point{50, -40}, {-40, -80}}};

void serveWhoeverWaits(GameRoot& root, Character& barmaid, int bar) {
    for (int slot : clientSlots) {
        Character& client = characterIn(root, slot);
        if (!client.present() || !client.standsIn(beforeBar(bar)) || client.stadeBeer != Drink::Waiting)
            continue;
        client.stadeBeer = Drink::BeingServed;
        barmaid.face(towardsCounter[bar]);
        barmaid.stadeDeliverBeer = Delivery::Serving;
    }
}

}  // namespace

void takeBar(GameRoot& root, Character& barmaid) {
    const int bar = root.random.between(1, shell::barCount);
    // One bar is drawn per call, so an occupied one means no shift this time, even if the other is
    // free.
    if (root.barOccupied[bar]) return;
    root.barOccupied[bar] = true;
    // At level 2, for example, a shift lasts 30 + 60 = 90 seconds.
    barmaid.start(Action::ServeAtBar, seconds(30 + 30 * barmaid.lvl), bar);
}

void serveAtBar(GameRoot& root, Character& barmaid) {
    const int bar = barmaid.actionWhat;
    const bool handsFree = barmaid.animFrame == Pose::Standing && barmaid.stadeDeliverBeer == Delivery::None;
    // goTo comes first so that she keeps walking to her bar even when her hands are full.
    if (barmaid.goTo(behindBar(bar)) && handsFree && root.userVars[key::beersBar(bar)] > 0) {
        serveWhoeverWaits(root, barmaid, bar);
    }
    if (barmaid.work(root.slowmotion)) clearActions(root, barmaid);
    if (stopsForFight(root, barmaid)) barmaid.stadeDeliverBeer = Delivery::None;
}

void handOverBottle(GameRoot& root, Character& barmaid) {
    const int bar = barmaid.actionWhat;
    // Without a bar the delivery is dropped, so the test below returns before bar 0 can be used.
    if (bar == 0) barmaid.stadeDeliverBeer = Delivery::None;
    const bool trick = barmaid.stadeDeliverBeer == Delivery::TrickBottleReady;
    if (!trick && barmaid.stadeDeliverBeer != Delivery::BottleReady) return;

    BarBottle& bottle = scene(root).bottleBar(bar);
    bottle.show(false);
    bottle.show();
    bottle.cashValue = trick ? trickBottlePrice : bottlePrice;
    bottle.moveTo(barmaid.position() + ontoCounter[bar]);
    root.userVars[key::beersBar(bar)] -= 1;

    barmaid.stadeDeliverBeer = Delivery::None;
    sfxGo(root, Sfx::BeerServed, barmaid.position());
    credit(root, barmaid, key::staffStat_income, bottle.cashValue);
    if (trick) credit(root, barmaid, key::staffStat_notoriety, notorietyPerStar);
}

}  // namespace velmora::club
