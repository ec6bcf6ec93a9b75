#pragma once

#include <filesystem>

#include "widgets/figure/figure.h"
#include "widgets/widget.h"

namespace velmora::sheets {

/// One of the pictures in docs/, laid out like a screen of the game but of any size.
class Sheet : public widgets::Widget {
public:
    using Widget::Widget;

    /// In stage pixels, and how many of the file's pixels go to one of those.
    stage::Rect area;
    double resolution = 1;

    void addHeading(stage::Point topLeft, std::string_view text);
    /// A person with a shadow at the feet, held on one frame.
    widgets::Figure& addFigure(stage::Point feet, const widgets::Look& look, widgets::Motion motion,
                               widgets::Facing facing = widgets::Facing::Front, double frame = 1,
                               double scale = 1);

    void save(const std::filesystem::path& file) const;
};

void layOutLooks(Sheet& sheet);
void layOutAnimations(Sheet& sheet);
void layOutStyleSheet(Sheet& sheet);
void layOutClubLevel1(Sheet& sheet);
void layOutClubLevel3(Sheet& sheet);
void layOutClubPictures(Sheet& sheet);

}  // namespace velmora::sheets
