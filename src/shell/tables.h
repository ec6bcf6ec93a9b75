#pragma once

#include "shell/terms.h"
#include "texts/line.h"

namespace velmora::shell {

/// The first half are women's names, the second men's.
inline constexpr int nameCount = 160;
inline constexpr int womensNames = 80;
/// The empty text for an index that names nobody.
std::string_view givenName(double index);
stage::Field namesField();

enum class Speaker { Boss = 1, Celebrity, Officer };
Speaker speakerOf(texts::Line line);
/// After any other line the dialogue box goes on to the next.
bool endsConversation(texts::Line line);
stage::Field dialField();

inline constexpr int clubCount = 20;
inline constexpr int playersClub = clubCount;

/// The town's clubs, by number; a rival's number is its place before the player passes it.
struct Ranking {
    Ranking() { update(0); }

    /// Each club's place.
    Numbered<int, clubCount> rank;

    static std::string_view name(int club);
    /// The club value that takes this rival's place.
    static double value(int club);
    int clubAt(int place) const;
    void update(double clubValue);

    stage::Field asField();
};

}  // namespace velmora::shell
