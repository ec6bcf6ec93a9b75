#pragma once

#include "club/scene/props.h"

namespace velmora::club {

/// A thing whose picture, `boxx_1`, goes by the level of an upgradable item.
class Furniture : public stage::Clip {
public:
    /// `foot` is where the picture stands, from the clip's own position.
    Furniture(stage::Art& art, shell::Item item, std::string_view stem, stage::Point foot, int frames = 1);

    shell::Item item() const { return item_; }
    int level() const { return look_.frame(); }
    /// A rise in level after the first one shown sparkles once over the piece.
    virtual void showLevel(int level);
    const ShowClip& shine() const { return *shine_; }

private:
    shell::Item item_;
    stage::Clip& look_;
    ShowClip* shine_ = nullptr;
    bool levelShown_ = false;
};

/// Where a seat is, from its table: 1 and 2 behind it, 3 and 4 in front.
inline constexpr Numbered<stage::Point, shell::seatsPerTable> seatOffsets{
    {stage::Point{30, -15}, {-30, -15}, {30, 15}, {-30, 15}}};

/// A table with its four chairs, which follow its level. Its frame is the number of its empties + 1.
class Table : public Furniture {
public:
    static constexpr int mostEmpties = 4;

    Table(stage::Art& art, int number);

    /// Hidden while somebody sits there, whose own clip then draws it.
    stage::Clip& chair(int seat) const { return *chairs_[seat]; }
    int empties() const { return frame() - 1; }
    void showEmpties(int count) { gotoAndStop(count + 1); }
    void showLevel(int level) override;

protected:
    void frameScript(int frame) override;

private:
    void addChair(stage::Art& art, int seat);

    Numbered<stage::Clip*, shell::seatsPerTable> chairs_{};
    std::vector<stage::Clip*> chairParts_;
    stage::Clip* bottles_ = nullptr;
};

/// The bottle that a barmaid has put on her counter.
class BarBottle : public ShowClip {
public:
    explicit BarBottle(stage::Art& art);

    double cashValue = 0;

    stage::Field field(std::string_view name) override;
};

class Dumpster : public stage::Clip {
public:
    Dumpster(stage::Art& art, stage::Point foot);

    /// `boxx`: played once from frame 2, it swings open and falls shut.
    ShowClip& lid() const { return *lid_; }

private:
    ShowClip* lid_ = nullptr;
};

}  // namespace velmora::club
