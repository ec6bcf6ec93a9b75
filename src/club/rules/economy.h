#pragma once

#include "shell/game_root.h"

namespace velmora::club {

/// An income, earned at a point of the scene.
void cashGo(GameRoot& root, stage::Point source, double amount);
/// Raises the club's value, and with it the total ever earned.
void addToClubValue(GameRoot& root, double amount);
double safeCapacity(const GameRoot& root);
void checkClubRank(GameRoot& root);

void checkBills(GameRoot& root);
void checkStaffBill(GameRoot& root);
/// The feed's line for a bill that has grown.
void announceBill(GameRoot& root, shell::Bill bill);

/// The price of filling the liquor stock.
double getBeerCost(const GameRoot& root);
/// The same, at the prices of `prices`.
double getBeerCost(const GameRoot& root, const shell::Prices& prices);

}  // namespace velmora::club
