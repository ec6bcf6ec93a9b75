/*
 * Stacks picture clips into a street view and picks their frames from levels. The constructor adds
 * the billboards first so that the facade and parking are drawn over them. showRecord() reads the
 * levels and the promotion timer from the record and passes them to show(), which sets every
 * frame.
 */
#include "widgets/exterior.h"

#include <fmt/format.h>

#include "stage/shapes.h"

namespace velmora::widgets {
namespace {

/// The middles of the billboards' faces, as the pictures draw them.
constexpr Numbered<stage::Point, Exterior::billboardCount> billboardCentres{
    {stage::Point{-318, -250}, {-132, -306}, {74, -314}, {300, -214}}};

std::vector<const stage::Picture*> pictures(stage::Art& art, std::string_view stem, int first, int last) {
    std::vector<const stage::Picture*> found;
    for (int number = first; number <= last; ++number)
        found.push_back(&art.picture(fmt::format("exterior/{}_{}", stem, number)));
    return found;
}

// The order must match the Billboard enum: unlit is frame 1, Dark, and lit is frame 2, Lit.
std::vector<const stage::Picture*> billboardPictures(stage::Art& art, int number) {
    return {&art.picture(fmt::format("exterior/billboard_{}_unlit", number)),
            &art.picture(fmt::format("exterior/billboard_{}_lit", number))};
}

}  // namespace

Exterior::Exterior(GameRoot& root) : Widget(root) {
    // The billboards stand behind the club, their legs hidden by its roof.
    for (int number : oneTo(billboardCount))
        billboards_[number] = &add<stage::PictureClip>(fmt::format("billboard_{}", number),
                                                       billboardPictures(root.art, number));
    facade_ = &add<stage::PictureClip>("facade", pictures(root.art, "facade", 0, facadeFrames - 1));
    parking_ = &add<stage::PictureClip>("parking", pictures(root.art, "parking", 1, parkingFrames));
}

void Exterior::show(double facade, double parking, bool billboardsLit) {
    // Facade levels count from 0 but frames from 1, so level 2 shows frame 3. Parking levels
    // already start at 1 and need no shift.
    facade_->gotoAndStop(wholeWithin(facade, 0, facadeFrames - 1) + 1);
    parking_->gotoAndStop(wholeWithin(parking, 1, parkingFrames));
    for (stage::Clip* board : billboards_) board->gotoAndStop(billboardsLit ? Lit : Dark);
}

void Exterior::showRecord() {
    // A timer at exactly 0 leaves the billboards dark.
    const shell::Record& record = userVars();
    show(record[key::level(shell::Item::Facade)], record[key::level(shell::Item::Parking)],
         record[key::notorietyTimerOf(2)] > 0);
}

stage::Clip& Exterior::billboard(int number) const {
    return *billboards_[number];
}

stage::Point Exterior::billboardCentre(int number) {
    return billboardCentres[number];
}

}  // namespace velmora::widgets
