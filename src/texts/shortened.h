#pragma once

#include <string>
#include <string_view>

namespace velmora::texts {

/// A UTF-8 text that takes at most `most` columns, its ellipsis included. A character takes the columns of
/// its East Asian width: two for a wide one (Han, kana, Hangul, most emoji and flags), none for a mark that
/// sits on a letter, one for any other. A text that fits is kept whole; a longer one is cut where a line
/// may break, drops the pause before the cut and ends in an ellipsis, and a first word that does not fit
/// is cut between two characters. A character made of several code points is never split. Bytes that are
/// not UTF-8 come back as U+FFFD.
std::string shortened(std::string_view text, int most);

}  // namespace velmora::texts
