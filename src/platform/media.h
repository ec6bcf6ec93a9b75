#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace velmora::platform {

class Video;

/// What a downloaded picture may come to before it is refused whole.
struct PictureLimits {
    std::size_t maxBytes = std::size_t{2} << 20;
    /// Width times height of one frame.
    std::int64_t maxPixels = std::int64_t{1} << 20;
    /// Of all the frames together, so that a long animation cannot take all the memory either.
    std::int64_t maxTotalPixels = std::int64_t{16} << 20;
};

/// One frame of a picture, row by row: 0xAARRGGBB, premultiplied.
struct PictureFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    /// How long it shows before the next one, in milliseconds; 0 for a still picture.
    int delay = 0;
};

/// Turns downloaded bytes into pixels and nothing else: whatever else a file carries is never run.
class PictureDecoder {
public:
    virtual ~PictureDecoder() = default;

    /// The frames of a PNG, a JPEG or a GIF, animated or not. None for any other kind of file, a damaged
    /// one, or one that goes past the limits.
    virtual std::vector<PictureFrame> decode(std::string_view bytes, const PictureLimits& limits) const = 0;
};

/// Pictures and video from outside; null where the platform cannot show them.
struct Media {
    const PictureDecoder* pictures = nullptr;
    Video* video = nullptr;
};

}  // namespace velmora::platform
