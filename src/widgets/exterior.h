#pragma once

#include "widgets/widget.h"

namespace velmora::widgets {

/// The club seen from the street: its facade, the car park on its right and four billboards behind it.
/// Its origin is the pavement under the middle of the club's door; it spans about 790 x 420 pixels, from
/// (-400, -400) to (390, 20) at scale 1. Each part is a clip whose frame is the picture that it shows, so
/// that a panel can play it forward like any other clip.
class Exterior : public Widget {
public:
    static constexpr int billboardCount = 4;
    /// The facade's frames: 1 is the empty building for sale, 2 to 4 the club at levels 1 to 3.
    static constexpr int facadeFrames = 4;
    /// The car park's frames are its levels, 1 to 3.
    static constexpr int parkingFrames = 3;
    /// A billboard's frames.
    enum Billboard { Dark = 1, Lit = 2 };

    explicit Exterior(GameRoot& root);

    /// Shows the exterior at `facade` (0 for sale, 1 to 3) and the car park at `parking` (1 to 3); a level
    /// out of range shows the nearest.
    void show(double facade, double parking, bool billboardsLit);
    /// As the record has it: the billboards are lit while the billboard promotion runs.
    void showRecord();

    /// `facade`.
    stage::Clip& facade() const { return *facade_; }
    /// `parking`.
    stage::Clip& parking() const { return *parking_; }
    /// `billboard_1` to `billboard_4`, from left to right.
    stage::Clip& billboard(int number) const;
    /// The middle of a billboard's face, in the exterior's coordinates.
    static stage::Point billboardCentre(int number);

    std::string symbol() const override { return "Symbol268_95"; }

private:
    stage::Clip* facade_ = nullptr;
    stage::Clip* parking_ = nullptr;
    Numbered<stage::Clip*, billboardCount> billboards_{};
};

}  // namespace velmora::widgets
