/*
 * Times an announcer's take by counting frames: `announce` starts the recording and picks its cue,
 * then `prog` adds up the time, has the name said once and returns to the resting frame. The cues
 * are read from a file at the first announcement and kept.
 */
#include "shell/announcer.h"

#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/audio.h"
#include "shell/game_root.h"
#include "shell/sound.h"
#include "stage/stage.h"

namespace velmora::shell {

void Announcer::announce(int take) {
    if (!cues_) cues_ = readCues();
    cue_ = (*cues_)[take];
    elapsed_ = 0;
    nameDue_ = true;
    gotoAndStop(speakingFrame);
    root_.platform.audio.playAnnouncement(std::clamp(take, 1, takeCount));
}

void Announcer::prog() {
    if (!speaking()) return;
    // In seconds, as the recording runs: a panel that opens meanwhile changes the frame rate.
    elapsed_ += 1.0 / root_.display.frameRate;
    if (nameDue_ && elapsed_ >= cue_.nameAt) {
        nameDue_ = false;
        featuredGirlShowNameGo(root_);
    }
    if (elapsed_ >= cue_.length) gotoAndStop(restingFrame);
}

Announcer::Cues Announcer::readCues() const {
    const std::filesystem::path file = root_.assets / "audio/announcer/cues.json";
    Cues cues;
    try {
        const auto takes = nlohmann::json::parse(std::ifstream(file));
        for (const int take : oneTo(takeCount)) {
            const auto& cue = takes.at(take - 1);
            cues[take] = {cue.at("name_at").get<double>(), cue.at("length").get<double>()};
        }
    } catch (const nlohmann::json::exception& error) {
        // A file that cannot be opened ends here too, as parsing an empty stream throws. Takes
        // without a cue keep zeros, so the name is said and the clip rests at the next `prog`.
        fmt::print(stderr, "velmora: cannot read {}: {}\n", file.string(), error.what());
    }
    return cues;
}

}  // namespace velmora::shell
