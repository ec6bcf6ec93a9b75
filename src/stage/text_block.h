#pragma once

#include <string>

#include "stage/geometry.h"

namespace velmora::stage {

/// Body is for sentences; Display is the heavy face of titles, labels and numbers.
enum class Face { Body, Display };
/// Start is the side on which the text's own script begins: the right, in Arabic.
enum class Align { Start, Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    double size = 16;
    Color color;
    Face face = Face::Body;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// How far the outline reaches beyond the letters; 0 for none.
    double outline = 0;
    Color outlineColor = Color::rgb(0x140a24);
    /// A text wraps, and shrinks as far as this, to fit its box.
    double smallest = 11;

private:
    // Before its callers, so that every compiler can evaluate them in constant expressions.
    template <class T>
    constexpr TextStyle with(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr TextStyle sized(double newSize) const { return with(&TextStyle::size, newSize); }
    constexpr TextStyle colored(Color newColor) const { return with(&TextStyle::color, newColor); }
    constexpr TextStyle aligned(Align newAlign) const { return with(&TextStyle::align, newAlign); }
    constexpr TextStyle aligned(VerticalAlign newAlign) const {
        return with(&TextStyle::verticalAlign, newAlign);
    }
    bool operator==(const TextStyle&) const = default;
};

/// Plain text, never markup, to be fitted into a box whose top left corner is the origin.
struct TextBlock {
    std::string text;
    TextStyle style;
    double width = 0;
    double height = 0;

    bool operator==(const TextBlock&) const = default;
};

}  // namespace velmora::stage
