#pragma once

#include <cairo.h>

#include <memory>
#include <string_view>

#include "stage/text_block.h"

namespace velmora::desktop {

/// How a text came to lie in its box.
struct TextFit {
    /// What it shrank to.
    double size = 0;
    int lines = 0;
    /// Around the letters and their outline, in the coordinates of the box.
    stage::Rect ink;
    /// Even at its smallest it is larger than its box. It is drawn whole all the same.
    bool overflows = false;
    /// It fits across only because a word was cut in two.
    bool breaksWord = false;
    /// No installed font has one of its characters.
    bool lacksGlyphs = false;
};

/// Shapes, wraps and shrinks text. It needs no window. `language` is a code such as "en" or "zh".
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    TextFit measure(const stage::TextBlock& block, std::string_view language);
    /// In the coordinates of the box.
    void paint(const stage::TextBlock& block, std::string_view language, cairo_t* context);

private:
    class Setting;
    struct Fonts;

    const Setting& set(const stage::TextBlock& block, std::string_view language);

    std::unique_ptr<Fonts> fonts_;
    /// The latest, since a text is painted right after it is measured.
    std::unique_ptr<Setting> setting_;
};

}  // namespace velmora::desktop
