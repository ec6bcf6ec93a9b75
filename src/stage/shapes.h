#pragma once

#include <functional>
#include <vector>

#include "stage/art.h"
#include "stage/clip.h"
#include "stage/text_block.h"

namespace velmora::stage {

/// A picture, with its origin at the node's position.
class Image : public Node {
public:
    Image() = default;
    explicit Image(const Picture& shown, Point at = {}, double scale = 1);

    /// Null draws nothing.
    const Picture* picture = nullptr;

    /// Scales and moves the picture to stand as large as it can in the middle of `box`.
    void fitInto(const Rect& box);

    Rect bounds() const override;
    bool covers(Point local) const override;

protected:
    void draw(DrawList& list) const override;
};

/// A clip whose frame N shows the Nth of its pictures; null ones show nothing.
class PictureClip : public Clip {
public:
    explicit PictureClip(std::vector<const Picture*> pictures);

protected:
    void frameScript(int frame) override;

private:
    std::vector<const Picture*> pictures_;
    Image& image_;
};

/// A picture stretched over a box, its corners keeping their shape.
class NineSlice : public Node {
public:
    /// `corner` is how far the corners reach into the picture, across and down.
    NineSlice(const Picture& shown, Point corner, const Rect& area)
        : picture(&shown), box(area), corner_(corner) {}

    const Picture* picture;
    Rect box;

    Rect bounds() const override { return box; }

protected:
    void draw(DrawList& list) const override;

private:
    Point corner_;
};

/// A rectangle in one colour.
class Fill : public Node {
public:
    Fill(const Rect& area, Color paint) : box(area), color(paint) {}

    Rect box;
    Color color;

    Rect bounds() const override { return box; }

protected:
    void draw(DrawList& list) const override;
};

/// A polygon that is hit but not drawn.
class Area : public Node {
public:
    explicit Area(std::vector<Point> outline);

    Rect bounds() const override { return bounds_; }
    bool covers(Point local) const override;

private:
    std::vector<Point> outline_;
    Rect bounds_;
};

/// An unseen rectangle that takes the pointer. With no handlers it only shields what lies behind.
class HitArea : public Node {
public:
    explicit HitArea(const Rect& area) : box(area) { takesPointer = true; }

    Rect box;
    std::function<void()> onClick;
    std::function<void()> onEnter;
    std::function<void()> onLeave;

    Rect bounds() const override { return box; }
    void clicked() override;
    void rollover() override;
    void rollout() override;
};

class TextField : public Node {
public:
    /// The node stands at the top left corner of `box`.
    TextField(const Rect& box, const TextStyle& style, std::string_view text = {});

    const std::string& text() const { return block_.text; }
    void setText(std::string_view text);
    /// Shows a number between two fixed texts; cheap to call on every frame while it stays the same.
    void setNumber(double number, std::string_view before = {}, std::string_view after = {});
    TextStyle& style() { return block_.style; }
    void setBox(const Rect& box);
    const TextBlock& block() const { return block_; }

    Rect bounds() const override { return {0, 0, block_.width, block_.height}; }
    std::string describe() const override { return block_.text; }

protected:
    void draw(DrawList& list) const override;

private:
    TextBlock block_;
    double number_ = notANumber;
};

}  // namespace velmora::stage
