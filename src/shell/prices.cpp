/*
 * Derives scaled price lists from the full ones and answers what an item or a bill costs, or which
 * field stands under a name. One table of names, member pointers and items serves scaling, lookup
 * by item and lookup by name, so a single price needs its row there to take part in them. The
 * numbered families are handled beside that table.
 */
#include "shell/prices.h"

namespace velmora::shell {
namespace {

struct Named {
    std::string_view name;
    double Prices::*price;
    Item item = Item::None;
};

constexpr std::array singles{
    Named{"table", &Prices::table, Item::Table1},
    Named{"dressingtable", &Prices::dressingtable, Item::DressingTable},
    Named{"dancefloor", &Prices::dancefloor, Item::Dancefloor},
    Named{"bar", &Prices::bar, Item::Bar1},
    Named{"cabin", &Prices::cabin, Item::Cabins},
    Named{"locker", &Prices::locker, Item::Lockers},
    Named{"safe", &Prices::safe, Item::Safe},
    Named{"urinal", &Prices::urinal, Item::Urinals},
    Named{"facade", &Prices::facade, Item::Facade},
    Named{"parking", &Prices::parking, Item::Parking},
    Named{"beer", &Prices::beer},
    Named{"bills_building", &Prices::bills_building},
    Named{"bills_alcool", &Prices::bills_alcool},
    Named{"bills_taxes", &Prices::bills_taxes},
    Named{"bills_police", &Prices::bills_police},
};

/// Whatever has no row of its own is one of the tables.
const Named& rowOf(Item item) {
    // The second bar shares the row of the first. Rows such as beer carry Item::None, so a search
    // for None would stop at beer; the extra test sends it to the first row instead, which is why
    // table has to stay first.
    const auto found = std::ranges::find(singles, item == Item::Bar2 ? Item::Bar1 : item, &Named::item);
    return found != singles.end() && item != Item::None ? *found : singles.front();
}

}  // namespace

// Starts from the full prices on each call, so factors do not build up: scaled(0.5) gives 375 for
// a table of 750, however often it is called.
Prices Prices::scaled(double factor) {
    Prices prices;
    const auto scale = [factor](double& price) { price = rounded(price * factor); };
    std::ranges::for_each(prices.buyNewStaff, scale);
    std::ranges::for_each(prices.safeLevel, scale);
    std::ranges::for_each(prices.marketingAds, scale);
    std::ranges::for_each(prices.clothes, scale);
    for (const Named& single : singles) scale(prices.*single.price);
    return prices;
}

double Prices::of(Item item) const {
    return this->*rowOf(item).price;
}

// The leading 0 is the staff bill's; the rest must keep the order of Bill's values, which serve as
// the index.
double Prices::of(Bill bill) const {
    return Numbered<double, 5>{
        {0, bills_building, bills_alcool, bills_taxes, bills_police}}[static_cast<int>(bill)];
}

std::string_view Prices::nameOf(Item item) {
    return item == Item::None ? "" : rowOf(item).name;
}

// The field holds the address of this object, so the prices must outlive it.
stage::Field Prices::asField() {
    return stage::Field::record([this](std::string_view name) {
        stage::Lookup lookup(name);
        for (const Named& single : singles) lookup(single.name, this->*single.price);
        lookup.family("buyNewStaff_", buyNewStaff).family("safe_", safeLevel);
        return lookup.family("marketingAds_", marketingAds).family("clothes_", clothes).found();
    });
}

}  // namespace velmora::shell
