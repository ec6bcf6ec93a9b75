#pragma once

#include "club/characters/character.h"

// What the rest of the game does with the people of the club.
namespace velmora::club {

/// The per-frame handler: every present character decides, acts, moves and is shown.
void charGameplay(GameRoot& root);

/// Fills a slot; the next pass sets the newcomer up. Whoever is in it first lets go of what he held.
/// `staff` is an employee's line of the roster.
void spawn(GameRoot& root, Character& slot, Kind kind, Arrival arrival = Arrival::ByDoor, int staff = 1);
/// The lowest empty one, or null.
Character* firstEmpty(GameRoot& root, Slots slots);
/// At club entry: the employees on shift and the first clients are already inside.
void fromLoad(GameRoot& root);

/// Starts an action that the player can order, or a trip to the dumpster. Any other starts nothing.
void actionGo(GameRoot& root, Character& character, Action action);
/// Ends the action, frees what it held and starts the rest that follows it.
void clearActions(GameRoot& root, Character& character);

/// Makes the current animation clip afresh, so that new clothes show at once.
void updateAnims(Character& character);

/// The character that works as this row of the roster, or null.
Character* employeeAt(GameRoot& root, shell::Row row);
/// Marks a row as free and off shift. Its employee, if at work, leaves and has no more to do with it.
void fireEmployee(GameRoot& root, shell::Row row);
/// An employee at work follows its entries to another row.
void relinkEmployee(GameRoot& root, shell::Row from, shell::Row to);

/// The raid: the strippers and barmaids on the floor are arrested.
void girlsGoWithPolice(GameRoot& root);

}  // namespace velmora::club
