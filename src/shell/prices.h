#pragma once

#include "shell/terms.h"

namespace velmora::shell {

/// Every price, in whole dollars; made at full price.
struct Prices {
    /// By the level that is hired or trained to.
    Numbered<double, topStaffLevel> buyNewStaff{{200, 400, 700, 1200, 1870, 2700, 3670, 4800, 6070, 7500}};
    /// By the level that the safe is raised to at once.
    Numbered<double, topItemLevel> safeLevel{{1000, 3000, 10000}};
    Numbered<double, promotionCount> marketingAds{{250, 500, 2000, 5000}};
    Numbered<double, 16> clothes{
        {500, 500, 750, 750, 1000, 1000, 1250, 1250, 1500, 1500, 1750, 1750, 2000, 2000, 2500, 5000}};

    double table = 750;
    double dressingtable = 3500;
    double dancefloor = 5000;
    double bar = 3000;
    double cabin = 2500;
    double locker = 750;
    double safe = 2000;
    double urinal = 1000;
    double facade = 25000;
    double parking = 15000;

    double beer = 1;
    double bills_building = 250;
    double bills_alcool = 350;
    double bills_taxes = 300;
    double bills_police = 200;

    /// The full prices times `factor`, each rounded.
    static Prices scaled(double factor);

    /// Of an upgrade from level 1; the next costs twice as much.
    double of(Item item) const;
    /// The staff bill has no price: it is the sum of the salaries.
    double of(Bill bill) const;
    /// The last outfit is the prize for rank 1, and free.
    double outfit(int number) const { return number > clothes.size() ? 0 : clothes[number]; }
    double salary(int level) const { return rounded(buyNewStaff[level] * 6 / 100); }

    /// The name under which an item's price stands.
    static std::string_view nameOf(Item item);
    stage::Field asField();
};

}  // namespace velmora::shell
