#pragma once

#include <functional>

#include "widgets/widget.h"

namespace velmora::widgets {

/// A line of the activity feed: an icon `iconn` and a text `txx` on a dark strip.
class IconLine : public Widget {
public:
    IconLine(GameRoot& root, double width);

    void show(std::string_view text, FeedIcon icon);
    const std::string& text() const { return txx_.text(); }
    FeedIcon icon() const { return static_cast<FeedIcon>(iconn_.frame()); }

    std::string symbol() const override { return "Symbol202_288"; }

private:
    IconClip& iconn_;
    stage::TextField& txx_;
};

/// The stamp on an employee who is off shift, around its centre.
class DayOffLabel : public Widget {
public:
    DayOffLabel(GameRoot& root, stage::Point centre);
    std::string symbol() const override { return "Symbol326_654"; }
};

/// The rank that unlocks something, under a padlock, around its centre.
class RankLockLabel : public Widget {
public:
    RankLockLabel(GameRoot& root, stage::Point centre, int rank = 1);
    std::string symbol() const override { return "Symbol345_749"; }
};

/// The picture of a staff type. It is told the type once, and shows it after its first few frames.
class StaffTypeIcon : public Widget {
public:
    /// How deep in its panel it stands.
    enum class Nesting { InPanel, InPart, InPartOfPart };

    StaffTypeIcon(GameRoot& root, shell::StaffType type, stage::Point centre, double size,
                  Nesting nesting = Nesting::InPanel);
    std::string symbol() const override;

protected:
    void frameScript(int frame) override;

private:
    shell::StaffType type_;
    Nesting nesting_;
    IconClip& icon_;
};

/// "25%" on a starburst, on a price that the discount lowers. It shows only while the price is lower than
/// the full one: a discount that has come but is not yet in the prices, or one too small to change a price
/// of a dollar or two, leaves the price without it.
class DiscountBadge : public Widget {
public:
    /// How far its points reach from its middle, at its own size.
    static constexpr double reach = 31;
    /// The price that it stands on, read from a table of prices.
    using PriceOf = std::function<double(const shell::Prices&)>;

    DiscountBadge(GameRoot& root, stage::Point centre, PriceOf priceOf, double scale = 1);

protected:
    void prog() override;

private:
    PriceOf priceOf_;
    stage::TextField& txx_;
};

/// For builds without touch; hidden in this one, whose lists are dragged.
class ScrollBar : public Widget {
public:
    static constexpr double travel = 260;

    ScrollBar(GameRoot& root, stage::Point top);

    /// From 0 at the top to 100.
    double posi() const { return boxx_.y * 100 / travel; }
    void setPosi(double posi) { boxx_.y = posi * travel / 100; }

    std::string symbol() const override { return "Symbol146_158"; }
    stage::Field field(std::string_view name) override;

protected:
    void prog() override;

private:
    Widget& boxx_;
};

}  // namespace velmora::widgets
