#include "club/characters/cast.h"

namespace velmora::club {

void charGameplay(GameRoot&) {}
void spawn(GameRoot&, Character& slot, Kind kind, Arrival arrival, int staff) {
    slot.gotoAndStop(Character::presentFrame);
    static_cast<Casting&>(slot) = {kind, staff, arrival};
}
Character* firstEmpty(GameRoot&, Slots) {
    return nullptr;
}
void fromLoad(GameRoot&) {}
void actionGo(GameRoot&, Character&, Action) {}
void clearActions(GameRoot&, Character&) {}
void updateAnims(Character&) {}
Character* employeeAt(GameRoot&, shell::Row) {
    return nullptr;
}
void fireEmployee(GameRoot&, shell::Row) {}
void relinkEmployee(GameRoot&, shell::Row, shell::Row) {}
void girlsGoWithPolice(GameRoot&) {}

}  // namespace velmora::club
