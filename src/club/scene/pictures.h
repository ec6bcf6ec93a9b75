#pragma once

#include <string_view>
#include <vector>

#include "shell/terms.h"
#include "stage/art.h"

namespace velmora::club {

/// The picture "club/<name>"; a missing file throws.
const stage::Picture& clubPicture(stage::Art& art, std::string_view name);
/// The pictures "club/<stem>_1" to "club/<stem>_<count>".
std::vector<const stage::Picture*> clubPictures(stage::Art& art, std::string_view stem,
                                                int count = shell::topItemLevel);

/// The stem of the pictures that stand in the scene for an item.
std::string_view pictureStem(shell::Item item);
/// An item at a level from 1 to 3, complete in one picture (a table has its chairs, the stage its poles),
/// for a panel to show with `Image::fitInto`.
const stage::Picture& itemPicture(stage::Art& art, shell::Item item, int level);

}  // namespace velmora::club
