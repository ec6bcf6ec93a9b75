#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/geometry.h"

namespace velmora::stage {

struct Picture;
struct TextBlock;

/// Pixels that come from outside: a download, or a frame of video. 0xAARRGGBB, premultiplied.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// The part `source` of a picture, stretched over `target`. Both are its bounds unless it is sliced.
struct PictureShape {
    const Picture* picture = nullptr;
    Rect source;
    Rect target;
};

struct TextShape {
    const TextBlock* block = nullptr;
};

/// A convex quadrilateral in the item's colour.
struct FillShape {
    std::array<Point, 4> corners;
};

struct BitmapShape {
    const Bitmap* bitmap = nullptr;
    Rect target;
};

struct DrawState {
    /// From the shape's own coordinates to the stage's.
    Matrix matrix;
    /// Multiplies the shape's colours and alpha.
    Color color;
    /// In stage coordinates.
    Rect clip = stageRect;
};

struct DrawItem {
    std::variant<PictureShape, TextShape, FillShape, BitmapShape> shape;
    DrawState state;
};

/// One frame as a renderer needs it, back to front, without what lies out of sight. It points into the
/// display tree, so it holds only until the next frame runs.
class DrawList {
public:
    /// Applies a transform and a colour to everything drawn during its life.
    class Scope {
    public:
        Scope(DrawList& list, const Matrix& matrix, Color color = {});
        ~Scope() { list_.state_ = outer_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        void clipTo(const Rect& local);

    private:
        DrawList& list_;
        DrawState outer_;
    };

    /// Starts a frame. `view` is what a sheet larger than the stage passes to see all of itself.
    void clear(const Rect& view = stageRect);

    void picture(const Picture& picture);
    void picture(const Picture& picture, const Matrix& placing, Color tint = {});
    void slice(const Picture& picture, const Rect& source, const Rect& target);
    void text(const TextBlock& block);
    void fill(const Rect& rect, Color color);
    void fill(const std::array<Point, 4>& corners, Color color);
    void bitmap(const Bitmap& bitmap, const Rect& target);

    /// Whether anything drawn inside `local` could be seen.
    bool shows(const Rect& local) const;

    const std::vector<DrawItem>& items() const { return items_; }

    /// Decides between the Chinese, Japanese and Korean forms of a character: "en", "zh", "ja", ...
    std::string_view language = "en";
    /// Pictures that will be needed soon, which a renderer may prepare a few at a time.
    std::vector<const Picture*> upcoming;

private:
    std::vector<DrawItem> items_;
    DrawState state_;
};

}  // namespace velmora::stage
