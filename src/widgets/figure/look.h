#pragma once

namespace velmora::widgets {

/// The three bodies. Each has heads and clothes of its own.
enum class Build { Woman, Bouncer, Man };

/// Who a figure shows. The numbers are those of the game record; any number draws somebody.
struct Look {
    Build build = Build::Man;
    int head = 1;
    int clothes = 1;
    int skin = 1;

    bool operator==(const Look&) const = default;
};

inline constexpr int skinCount = 3;
/// What the staff wear on their way in and out, in every build.
inline constexpr int streetClothes = 59;

inline constexpr Look bossLook{Build::Man, 15, 15, 2};
inline constexpr Look managerLook{Build::Man, 16, 16, 1};
inline constexpr Look officerLook{Build::Man, 17, 17, 3};
inline constexpr Look djLook{Build::Man, 21, 21, 1};
/// Doruv as she comes to visit, and as she dances.
inline constexpr Look celebrityLook{Build::Woman, 19, 53, 1};
inline constexpr Look celebrityOnStageLook{Build::Woman, 17, 51, 1};

/// The build of a roster type: 1 stripper, 2 barmaid, 3 bouncer, 4 busboy.
constexpr Build buildOfStaff(int type) {
    if (type <= 2) return Build::Woman;
    return type == 3 ? Build::Bouncer : Build::Man;
}

bool hasHead(Build build, int head);
bool hasClothes(Build build, int clothes);
/// The look with every number that has no drawing replaced by 1.
Look drawable(Look look);

}  // namespace velmora::widgets
