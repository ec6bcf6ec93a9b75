/*
 * Builds picture names under "club/" from stems, numbers, items and levels, and hands back
 * references from the art store without owning any picture.
 */
#include "club/scene/pictures.h"

#include <fmt/format.h>

namespace velmora::club {

using shell::Item;

const stage::Picture& clubPicture(stage::Art& art, std::string_view name) {
    return art.picture(fmt::format("club/{}", name));
}

std::vector<const stage::Picture*> clubPictures(stage::Art& art, std::string_view stem, int count) {
    std::vector<const stage::Picture*> pictures;
    for (int number : oneTo(count)) pictures.push_back(&clubPicture(art, fmt::format("{}_{}", stem, number)));
    return pictures;
}

// Both bars share one stem, and the tables, like any item without a case of its own, fall through
// to "table".
std::string_view pictureStem(Item item) {
    switch (item) {
        case Item::Dancefloor: return "stage";
        case Item::Bar1:
        case Item::Bar2: return "bar";
        case Item::Urinals: return "urinal";
        case Item::Safe: return "safe";
        case Item::Lockers: return "locker";
        case Item::Cabins: return "cabin";
        case Item::DressingTable: return "dressing_table";
        case Item::Facade: return "facade";
        case Item::Parking: return "parking";
        default: return "table";
    }
}

const stage::Picture& itemPicture(stage::Art& art, Item item, int level) {
    const bool hasParts = shell::isTable(item) || item == Item::Dancefloor;
    // The clamp lets an item at level 0 be shown as level 1: Bar2 at 0 gives "club/bar_1", and
    // Dancefloor at 2 gives "club/stage_set_2".
    return clubPicture(art, fmt::format("{}{}_{}", pictureStem(item), hasParts ? "_set" : "",
                                        std::clamp(level, 1, shell::topItemLevel)));
}

}  // namespace velmora::club
