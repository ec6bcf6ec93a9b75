#pragma once

#include "platform/media.h"

namespace velmora::desktop {

/// Decodes with SDL2_image, after reading the file's own header for its size, so that no file can make it
/// take more memory than the limits allow.
class PictureDecoder final : public platform::PictureDecoder {
public:
    std::vector<platform::PictureFrame> decode(std::string_view bytes,
                                               const platform::PictureLimits& limits) const override;
};

}  // namespace velmora::desktop
