/*
 * Declares the panels about one employee; three share the frame, row and buttons of EmployeePanel,
 * while the outfit shop is a page of its own.
 */
#pragma once

#include "interface/panels/staff_parts.h"

namespace velmora::interface {

class EmployeeCard : public EmployeePanel {
public:
    explicit EmployeeCard(GameRoot& root);

private:
    void addStatistics();
    void setUp() override;
    void update() override;

    LevelBadge* level_ = nullptr;
    stage::Node* dayOff_ = nullptr;
    stage::TextField* training_ = nullptr;
    widgets::Button* upgrade_ = nullptr;
    widgets::Button* fire_ = nullptr;
};

class LevelUpPanel : public EmployeePanel {
public:
    explicit LevelUpPanel(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    // Takes the table as an argument so that the discount badge and price() look up the same
    // entry.
    double priceIn(const shell::Prices& prices) const;
    double price() const { return priceIn(root().cost); }
    void train();
    void showRunningTraining();

    stage::TextField* price_ = nullptr;
    // In reading order, which is also the order in which they slide in.
    std::vector<stage::Node*> bonuses_;
};

class FirePanel : public EmployeePanel {
public:
    explicit FirePanel(GameRoot& root);

private:
    void update() override;
};

class OutfitShop : public widgets::Page {
public:
    explicit OutfitShop(GameRoot& root);

private:
    void setUp() override;
    void update() override;
    void browse(int step);
    void buy();

    // Fixed when the shop is built, so later changes of the chosen row in root do not redirect a
    // purchase.
    const shell::Row row_;
    // The outfit being tried on, not necessarily the one worn.
    widgets::Look look_;
    std::array<widgets::Figure*, 2> figures_{};
    stage::Node* lock_ = nullptr;
    stage::TextField* price_ = nullptr;
    widgets::Button* buy_ = nullptr;
    widgets::Button* previous_ = nullptr;
    widgets::Button* next_ = nullptr;
};

}  // namespace velmora::interface
