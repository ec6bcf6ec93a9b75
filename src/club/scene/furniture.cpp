/*
 * Builds the pieces whose pictures change with their level, and the small clips that go with them.
 * Furniture keeps its level as the frame of its main picture, and Table passes that level on to
 * its chair parts while its own frame counts the empties. Sparkle and lid are ShowClips, which
 * rest hidden until they are played.
 */
#include "club/scene/furniture.h"

#include <fmt/format.h>

#include "club/scene/pictures.h"

namespace velmora::club {
namespace {

using stage::Image;
using stage::PictureClip;

class Lid : public ShowClip {
public:
    explicit Lid(stage::Art& art)
        : ShowClip(lid, static_cast<int>(swing.size()) + 1),
          look_(add<PictureClip>("boxx", clubPictures(art, "dumpster_lid", widestOpen))) {}

protected:
    void frameScript(int frame) override {
        ShowClip::frameScript(frame);
        // The check comes first because the index would be negative on the hidden frame. The clip
        // has one frame more than swing has entries, so the last frame reads the last entry.
        if (showing()) look_.gotoAndStop(swing[frame - shownFrame]);
    }

private:
    static constexpr int widestOpen = 3;
    static constexpr std::array swing{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 1};

    stage::Clip& look_;
};

/// A sparkle that swells and fades over its pass.
class Shine : public ShowClip {
public:
    explicit Shine(stage::Art& art)
        : ShowClip(shine, passFrames), glint_(add<Image>("", clubPicture(art, "glint"))) {}

protected:
    void frameScript(int frame) override {
        ShowClip::frameScript(frame);
        // Runs from 0 on the hidden frame to 1 on the last. At 0.5 the glint has scale 2, alpha
        // 0.75 and a turn of 45; at 1 it has faded out completely.
        const double progress = static_cast<double>(frame - hiddenFrame) / (passFrames - hiddenFrame);
        glint_.setScale(1 + 2 * progress);
        glint_.alpha = 1 - progress * progress;
        glint_.rotation = 90 * progress;
    }

private:
    static constexpr int passFrames = 16;

    Image& glint_;
};

}  // namespace

Furniture::Furniture(stage::Art& art, shell::Item item, std::string_view stem, stage::Point foot, int frames)
    : Clip(frames), item_(item), look_(add<PictureClip>("boxx_1", clubPictures(art, stem))) {
    look_.moveTo(foot);
    shine_ = &add<Shine>("", art);
    // Must follow the move to foot, as the centre is taken from where the picture then stands.
    shine_->moveTo(look_.matrix()(look_.bounds()).centre());
}

void Furniture::showLevel(int level) {
    // Compared before the picture changes, since its frame is the old level. The first level shown
    // gives no sparkle, however high it is.
    if (levelShown_ && level > look_.frame()) {
        // Brought to the top each time, because a table adds its bottles and chairs after the
        // sparkle.
        setIndex(*shine_, static_cast<int>(children().size()) - 1);
        shine_->playOnce();
    }
    levelShown_ = true;
    look_.gotoAndStop(level);
}

Table::Table(stage::Art& art, int number)
    : Furniture(art, shell::tableItem(number), "table", {}, mostEmpties + 1) {
    auto empties = clubPictures(art, "empties", mostEmpties);
    // The empty first picture makes frame 1 stand for no empties; frame 4 then shows the picture
    // for three.
    empties.insert(empties.begin(), nullptr);
    bottles_ = &add<PictureClip>("", std::move(empties));
    for (int seat : oneTo(shell::seatsPerTable)) addChair(art, seat);
}

void Table::addChair(stage::Art& art, int seat) {
    const stage::Point offset = seatOffsets[seat];
    auto& chair = add<Clip>(fmt::format("chair_{}", seat));
    chair.moveTo(offset);
    chair.scaleX = offset.x < 0 ? 1 : -1;
    const auto addPart = [&](const char* name, std::string_view stem) {
        chairParts_.push_back(&chair.add<PictureClip>(name, clubPictures(art, stem)));
    };
    // Chairs behind the table go to index 0, under everything else. Those in front stay on top and
    // get a separate backrest.
    if (offset.y < 0) {
        addPart("boxx_1", "chair_front");
        setIndex(chair, 0);
    } else {
        addPart("boxx_1", "chair_away");
        addPart("boxx_2", "chair_back");
    }
    chairs_[seat] = &chair;
}

void Table::showLevel(int level) {
    Furniture::showLevel(level);
    for (Clip* part : chairParts_) part->gotoAndStop(level);
}

void Table::frameScript(int frame) {
    bottles_->gotoAndStop(frame);
}

BarBottle::BarBottle(stage::Art& art) : ShowClip(barBottle) {
    add<Image>("boxx", clubPicture(art, "bar_bottle"));
}

// Names other than cashValue are left to ShowClip.
stage::Field BarBottle::field(std::string_view name) {
    return stage::Lookup(name)("cashValue", cashValue).orElse(ShowClip::field(name));
}

Dumpster::Dumpster(stage::Art& art, stage::Point foot) {
    add<Image>("", clubPicture(art, "dumpster"), foot);
    lid_ = &add<Lid>("boxx", art);
    // The lid gets the same foot as the body, and being added later it is drawn over it.
    lid_->moveTo(foot);
}

}  // namespace velmora::club
