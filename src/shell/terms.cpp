/*
 * Turns a SceneId into the name of the scene child it stands for, and exposes it as a Field that
 * reads as that name. The family picks a stem, and the number is added only where the stem ends in
 * an underscore.
 */
#include "shell/terms.h"

namespace velmora::shell {

std::string SceneId::name() const {
    // Indexed by SceneId::Family, so the order must match the enum exactly. A stem left out at the
    // end would still compile and leave an empty name, which Clip::child answers with no child.
    static constexpr std::array<std::string_view, familyCount> names{"",
                                                                     "c_",
                                                                     "zone_",
                                                                     "m_",
                                                                     "ob_",
                                                                     "depth_",
                                                                     "bottle_",
                                                                     "piss_",
                                                                     "star_",
                                                                     "bar_",
                                                                     "bottleBar_",
                                                                     "cabin_",
                                                                     "locker_",
                                                                     "binder",
                                                                     "office",
                                                                     "safe",
                                                                     "trophies",
                                                                     "fridge",
                                                                     "construction",
                                                                     "spinZone",
                                                                     "dancefloor",
                                                                     "dressingtable",
                                                                     "facade",
                                                                     "parking"};
    const std::string stem(names[family]);
    // {Zone, 2} becomes "zone_2", while {Safe, 2} is plain "safe" because the number is ignored
    // for the families that exist once.
    return stem.ends_with('_') ? stem + std::to_string(number) : stem;
}

stage::Field SceneId::asField() {
    // A number is the name of no child.
    return {.read = [this] { return name(); }, .write = [this](double) { *this = {}; }};
}

}  // namespace velmora::shell
