#pragma once

#include <string>
#include <string_view>

namespace velmora::texts {

/// A UTF-8 text that takes at most `most` columns, where a Han, kana or Hangul character takes two and any
/// other one: a longer text is cut after its last whole word, drops the pause before the cut and ends in an
/// ellipsis. Texts of scripts that put no spaces between words are cut between characters.
std::string shortened(std::string_view text, int most);

}  // namespace velmora::texts
