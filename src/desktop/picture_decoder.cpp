/*
 * Turns the bytes of a PNG, JPEG or GIF into frames of premultiplied ARGB pixels. `decode` has
 * `headerOf` find the kind, size and frame count, holds them against the limits and only then
 * calls SDL2_image. Each decoded surface passes through `frameOf`, which compares its size with
 * the header's. A refused file gives an empty list, and a GIF gives all its frames or none.
 */
#include "desktop/picture_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "desktop/owned.h"

namespace velmora::desktop {
namespace {

using platform::PictureFrame;
using platform::PictureLimits;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;
using Animation = Owned<IMG_Animation, IMG_FreeAnimation>;

enum class Kind { Png, Jpeg, Gif };

/// What a file's header says of it.
struct Header {
    Kind kind;
    std::int64_t width = 0;
    std::int64_t height = 0;
    int frames = 1;
};

// Plain char may be signed, and without the cast a byte of 0xff could widen to 0xffffffff.
std::uint8_t byteAt(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]);
}

// The bytes 01 02 give 1 * 256 + 2 = 258. The range is not tested here, so callers check the size
// first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int next = 0; next < count; ++next) value = value << 8 | byteAt(bytes, at + next);
    return value;
}

std::uint32_t littleEndian16(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) | std::uint32_t{byteAt(bytes, at + 1)} << 8;
}

/// The size in the first chunk, if the file also ends with the chunk that closes every whole PNG.
std::optional<Header> pngHeader(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // The length is given because the text begins with zero bytes and would otherwise count as
    // empty.
    constexpr std::string_view end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // 33 bytes are the signature of 8 and the whole first chunk of 25, so the fields read below
    // are present.
    if (!bytes.starts_with(signature) || bytes.size() < 33 || !bytes.ends_with(end)) return std::nullopt;
    if (bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Header{Kind::Png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// The size in the frame header, if the file ends where a whole JPEG ends.
std::optional<Header> jpegHeader(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8\xff") || !bytes.ends_with("\xff\xd9")) return std::nullopt;
    // Past the start marker, `at` stands on the 0xff that opens the next one.
    std::size_t at = 2;
    // The furthest byte read in the loop is at + 8.
    while (at + 9 < bytes.size()) {
        if (byteAt(bytes, at) != 0xff) return std::nullopt;
        const std::uint8_t marker = byteAt(bytes, at + 1);
        // A marker may be preceded by extra 0xff bytes, which are stepped over one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // Frame headers are the markers from C0 to CF, less the three that are tables.
        const bool frameHeader =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        // Two bytes of length and one of precision follow the marker, then the height before the
        // width.
        if (frameHeader) return Header{Kind::Jpeg, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        // The end or the picture data has come before a frame header, so there is no size to go
        // by.
        if (marker == 0xd9 || marker == 0xda) return std::nullopt;
        // The length counts its own two bytes but not the marker's: a segment of length 16 moves
        // `at` on by 18.
        at += 2 + bigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// Walks the blocks of a GIF to count its pictures, each of which becomes a frame of the whole canvas.
std::optional<Header> gifHeader(std::string_view bytes) {
    if (!(bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) || bytes.size() < 13)
        return std::nullopt;
    Header header{Kind::Gif, littleEndian16(bytes, 6), littleEndian16(bytes, 8), 0};
    const auto colourTable = [](std::uint8_t flags) -> std::size_t {
        // The low three bits n stand for 2 to the power n + 1 colours of three bytes each: flags
        // of 0x87 give 256 colours, or 768 bytes.
        return (flags & 0x80) != 0 ? 3 * (std::size_t{2} << (flags & 7)) : 0;
    };
    std::size_t at = 13 + colourTable(byteAt(bytes, 10));
    // Each sub-block starts with its length, and a length of zero ends the run. If the bytes run
    // out before that zero, the last step puts `at` beyond the size and the result is false.
    const auto skipSubBlocks = [&] {
        while (at < bytes.size() && byteAt(bytes, at) != 0) at += 1 + byteAt(bytes, at);
        ++at;
        return at <= bytes.size();
    };
    while (at < bytes.size()) {
        const std::uint8_t block = byteAt(bytes, at);
        // The trailer ends the walk, and a file that reached it without a picture is refused.
        if (block == 0x3b) return header.frames > 0 ? std::optional(header) : std::nullopt;
        if (block == 0x21 && at + 2 <= bytes.size()) {
            at += 2;
            if (!skipSubBlocks()) return std::nullopt;
        } else if (block == 0x2c && at + 11 <= bytes.size()) {
            ++header.frames;
            // Ten bytes of descriptor, a colour table if the flags announce one, and one byte of
            // code size come before the sub-blocks.
            at += 10 + colourTable(byteAt(bytes, at + 9)) + 1;
            if (!skipSubBlocks()) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<Header> headerOf(std::string_view bytes) {
    for (const auto reader : {pngHeader, jpegHeader, gifHeader}) {
        if (auto header = reader(bytes)) return header;
    }
    return std::nullopt;
}

bool withinLimits(const Header& header, const PictureLimits& limits) {
    const std::int64_t pixels = header.width * header.height;
    // A GIF of 100 by 100 with 50 pictures counts as 10,000 pixels for the first limit and 500,000
    // for the second. A side of zero is refused.
    return pixels > 0 && pixels <= limits.maxPixels && pixels * header.frames <= limits.maxTotalPixels;
}

std::uint32_t premultiplied(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24;
    const auto channel = [alpha, pixel](int shift) {
        // Adding 127 rounds to the nearest value: 100 at alpha 128 becomes 12927 / 255, which is
        // 50.
        return ((pixel >> shift & 0xff) * alpha + 127) / 255 << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

/// In the size that the header promised, or nothing.
std::optional<PictureFrame> frameOf(SDL_Surface& decoded, const Header& header, int delay) {
    const Surface surface(SDL_ConvertSurfaceFormat(&decoded, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface || surface->w != header.width || surface->h != header.height) return std::nullopt;
    PictureFrame frame{surface->w, surface->h, {}, delay};
    frame.pixels.reserve(static_cast<std::size_t>(surface->w) * surface->h);
    for (int row = 0; row < surface->h; ++row) {
        // Rows are found through `pitch`, since a surface may pad them, while the frame's pixels
        // follow each other without gaps.
        const auto* pixels = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{row} * surface->pitch);
        std::transform(pixels, pixels + surface->w, std::back_inserter(frame.pixels), premultiplied);
    }
    return frame;
}

SDL_RWops* reading(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::vector<PictureFrame> PictureDecoder::decode(std::string_view bytes, const PictureLimits& limits) const {
    if (bytes.size() > limits.maxBytes) return {};
    const std::optional<Header> header = headerOf(bytes);
    if (!header || !withinLimits(*header, limits)) return {};

    std::vector<PictureFrame> frames;
    if (header->kind == Kind::Gif) {
        // The 1 makes SDL2_image close the stream itself, also on failure. The stream reads
        // straight from `bytes`, without a copy.
        const Animation animation(IMG_LoadAnimationTyped_RW(reading(bytes), 1, "GIF"));
        // The limits were checked with the header's count, so a decoder that arrives at another
        // one is not accepted.
        if (!animation || animation->count != header->frames) return {};
        for (int next = 0; next < animation->count; ++next) {
            std::optional<PictureFrame> frame = frameOf(*animation->frames[next], *header,
                                                        animation->count > 1 ? animation->delays[next] : 0);
            if (!frame) return {};
            frames.push_back(std::move(*frame));
        }
    } else {
        const Surface surface(IMG_LoadTyped_RW(reading(bytes), 1, header->kind == Kind::Png ? "PNG" : "JPG"));
        std::optional<PictureFrame> frame = surface ? frameOf(*surface, *header, 0) : std::nullopt;
        if (frame) frames.push_back(std::move(*frame));
    }
    return frames;
}

}  // namespace velmora::desktop
