/*
 * Decodes real and damaged pictures with PictureDecoder and checks the frames that come back. The
 * fixture holds an animated GIF, a JPEG and a PNG made on the spot; the tests pass them on whole,
 * cut short or with an altered header. A refusal shows as an empty list of frames, not as an
 * exception.
 */
#include "desktop/picture_decoder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "support/files.h"
#include "support/paths.h"

namespace velmora::desktop {
namespace {

using platform::PictureLimits;

std::string sample(std::string_view name) {
    return testing::readFile(testing::sourceDir() / "server/promo" / name);
}

/// A PNG of one colour, written by SDL_image itself.
std::string png(int width, int height, std::uint32_t argb) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(surface, nullptr, argb);
    // The folder goes when the function returns, after readFile has already taken the bytes into
    // the result.
    const testing::TempDir folder;
    const auto file = folder.path() / "picture.png";
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return testing::readFile(file);
}

class PictureDecoderTest : public ::testing::Test {
protected:
    std::vector<platform::PictureFrame> decode(std::string_view bytes,
                                               const PictureLimits& limits = {}) const {
        return decoder.decode(bytes, limits);
    }

    const std::string thumb = sample("noodlenight/thumb.gif");
    const std::string poster = sample("noodlenight/img.jpg");
    // Alpha 0x80 over full red. Premultiplied, the red becomes 0xff * 0x80 / 0xff = 0x80, hence
    // the 0x80800000 expected below.
    const std::string square = png(40, 30, 0x80ff0000);
    PictureDecoder decoder;
};

TEST_F(PictureDecoderTest, DecodesEachKindIntoPremultipliedFrames) {
    const auto still = decode(square);
    ASSERT_EQ(still.size(), 1U);
    EXPECT_EQ(still[0].width, 40);
    EXPECT_EQ(still[0].height, 30);
    EXPECT_EQ(still[0].pixels.size(), 40U * 30);
    // Half-transparent red: its red is halved along with it.
    EXPECT_EQ(still[0].pixels[0], 0x80800000U);
    EXPECT_EQ(still[0].delay, 0);

    const auto photo = decode(poster);
    ASSERT_EQ(photo.size(), 1U);
    EXPECT_EQ(photo[0].width, 800);
    // A JPEG has no transparency, so the alpha byte must be full.
    EXPECT_EQ(photo[0].pixels[0] >> 24, 0xffU);

    const auto animation = decode(thumb);
    ASSERT_EQ(animation.size(), 8U);
    EXPECT_EQ(animation[0].width, 136);
    EXPECT_EQ(animation[0].height, 80);
    EXPECT_EQ(animation[3].delay, 100);
    // Differing pixels show that the frames were really decoded one by one, not one picture
    // repeated.
    EXPECT_NE(animation[0].pixels, animation[4].pixels);
}

TEST_F(PictureDecoderTest, RefusesWhatGoesPastTheLimitsBeforeDecodingIt) {
    EXPECT_EQ(decode(square, {.maxBytes = square.size() - 1}).size(), 0U);
    // The limits are inclusive: 1200 pixels pass a limit of 1200 and fail one of 1199.
    EXPECT_EQ(decode(square, {.maxPixels = 40 * 30 - 1}).size(), 0U);
    EXPECT_EQ(decode(square, {.maxPixels = 40 * 30}).size(), 1U);
    // Eight frames of the whole canvas count eight times.
    EXPECT_EQ(decode(thumb, {.maxTotalPixels = 8 * 136 * 80 - 1}).size(), 0U);
    EXPECT_EQ(decode(thumb, {.maxTotalPixels = 8 * 136 * 80}).size(), 8U);

    // A small file whose header promises 65536 x 65536 pixels.
    std::string huge = square;
    // A PNG keeps its width and height as big-endian 32-bit numbers in bytes 16 to 23. The length
    // 8 is spelled out because the literal starts with a zero byte, where a plain C string would
    // end. The product, 2^32, would wrap to 0 in 32-bit arithmetic and slip under a limit.
    huge.replace(16, 8, std::string("\x00\x01\x00\x00\x00\x01\x00\x00", 8));
    EXPECT_EQ(decode(huge).size(), 0U);
}

TEST_F(PictureDecoderTest, AnythingButAWholePictureGivesNothing) {
    // A file that lacks just its last byte must give nothing as well, not the frames decoded so
    // far. The 13 bytes of the last entry are a GIF's header and screen descriptor, with no frame
    // after them.
    const std::vector<std::string> hostile{
        "",
        "<svg xmlns='http://www.w3.org/2000/svg'><script>alert(1)</script></svg>",
        "<html><body>not a picture</body></html>",
        std::string(4096, '\xff'),
        square.substr(0, square.size() / 2),
        square.substr(0, square.size() - 1),
        poster.substr(0, poster.size() / 2),
        poster.substr(0, 4),
        thumb.substr(0, thumb.size() / 2),
        thumb.substr(0, thumb.size() - 1),
        thumb.substr(0, 13),
    };
    for (const std::string& bytes : hostile) EXPECT_EQ(decode(bytes).size(), 0U) << bytes.size() << " bytes";
}

}  // namespace
}  // namespace velmora::desktop
