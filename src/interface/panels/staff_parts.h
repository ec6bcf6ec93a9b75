#pragma once

#include "widgets/figure/figure.h"
#include "widgets/page.h"

// What the staff panels share.
namespace velmora::interface {

widgets::Look lookOf(const shell::Record& userVars, shell::Row row);
widgets::Look candidateLookOf(const shell::Record& userVars, shell::Row row);
texts::Text roleOf(shell::StaffType type);

/// A level on a star, around its centre. It stands on the frame of its level + 1.
class LevelBadge : public widgets::Widget {
public:
    LevelBadge(GameRoot& root, stage::Point centre, double scale = 1);
    void show(int level);

private:
    stage::TextField* number_ = nullptr;
};

/// A large figure under a spotlight.
widgets::Figure& addSpotlitFigure(widgets::Widget& parent, std::string name, stage::Point feet,
                                  const widgets::Look& look, widgets::Motion motion, double scale = 2.3);

/// Eases a line that comes in from the right towards its resting x, by `share` of the way, and shows nothing
/// of it beyond `window` (the inside of the panel's frame, in the panel's coordinates): it passes under the
/// frame's border rather than over it.
void slideIn(stage::Node& line, double restingX, double share, const stage::Rect& window);

/// Inside the border of a frame that `Page::addFrame` draws around `box`.
constexpr stage::Rect insideFrame(const stage::Rect& box) {
    return box.inset(12);
}

/// A panel about the employee whom `staffTypee` and `staff` name: figure on the left, name and role above
/// the column on the right.
class EmployeePanel : public widgets::Page {
protected:
    static constexpr stage::Rect frameBox{60, 40, 680, 420};
    static constexpr stage::Rect column{330, 84, 370, 350};
    static constexpr stage::Point feet{195, 408};

    /// With no title, the ribbon carries the employee's role.
    EmployeePanel(GameRoot& root, std::string symbol, stage::Point slideFrom, std::string_view title,
                  widgets::Motion motion);

    /// `mc_1` to cancel, which the back button presses too, and `mc_2` to confirm.
    void addChoice();
    bool cancelled();
    /// To the club if that is where the player came from, else to the roster.
    void leave();

    const shell::Row row_;
    widgets::Figure* figure_ = nullptr;
    widgets::Button* back_ = nullptr;
    widgets::Button* cancel_ = nullptr;
    widgets::Button* confirm_ = nullptr;
};

}  // namespace velmora::interface
