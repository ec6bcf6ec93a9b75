/*
 * Shapes a text, fits it to a box and draws it with Cairo. Measuring and painting both go through
 * set, which keeps one finished Setting and builds another only when the block or the language
 * differs. A Setting works in its constructor, in a fixed order: shape makes the Pango layout,
 * shrinkToFit picks the size and the line count, and placeLines turns these into baselines and the
 * ink box. The glyphs stay at the shaping size throughout; a smaller size only changes the wrap
 * width and the scale.
 */
#include "desktop/typesetter.h"

#include <pango/pangocairo.h>

#include <vector>

#include "desktop/direction.h"
#include "desktop/owned.h"

namespace velmora::desktop {
namespace {

using stage::Align;
using stage::Point;
using stage::Rect;
using stage::VerticalAlign;

/// Every text is shaped at this size and then scaled, so that one instance of each font serves all sizes.
constexpr double shapingSize = 64;
// Taken off the size at each try, so 20 is followed by 19.5.
constexpr double shrinkStep = 0.5;

// In ems. Lines are placed by their capitals, because Noto's own metrics leave room for every script at once.
constexpr double capHeight = 0.72;
// The height of a single line; each further line adds one pitch. Two lines at size 20 take 21 +
// 23.6 = 44.6.
constexpr double lineHeight = 1.05;
constexpr double linePitch = 1.18;
constexpr double tallLinePitch = 1.32;
/// A round-joined stroke in the letters' own colour, which makes the display face plump and soft.
constexpr double displaySwell = 0.012;

/// The display font has Japanese forms of the Han characters, so Chinese and Korean do without it.
const char* familiesOf(stage::Face face, std::string_view language) {
    // Pango takes each character from the first family in the list that has it, so here Latin
    // letters come from Noto Sans and Han characters from the SC font.
    if (language == "zh") return "Noto Sans,Noto Sans CJK SC,Noto Sans Arabic";
    if (language == "ko") return "Noto Sans,Noto Sans CJK KR,Noto Sans Arabic";
    if (face == stage::Face::Display) return "M PLUS 2,Noto Sans,Noto Sans Arabic,Noto Sans CJK JP";
    return "Noto Sans,Noto Sans Arabic,Noto Sans CJK JP";
}

/// Scripts whose letters or stacked accents reach well beyond the capitals.
bool isTall(std::string_view language) {
    return language == "ar" || language == "vi" || language == "zh" || language == "ja" || language == "ko";
}

void setColor(cairo_t* context, stage::Color color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

}  // namespace

// The Pango context that all settings share. Hinting and rounding are off because advances snapped
// to whole pixels at the shaping size would be wrong once scaled.
struct Typesetter::Fonts {
    Fonts() {
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        pango_context_set_round_glyph_positions(context.get(), FALSE);
    }

    Owned<PangoContext, g_object_unref> context{
        pango_font_map_create_context(pango_cairo_font_map_get_default())};
};

/// One text, fitted and placed.
class Typesetter::Setting {
public:
    Setting(PangoContext* context, const stage::TextBlock& block, std::string_view language)
        : block_(block), language_(language), rightToLeft_(hasArabic(block.text)) {
        shape(context);
        shrinkToFit();
        placeLines();
    }

    bool isOf(const stage::TextBlock& block, std::string_view language) const {
        return block == block_ && language == language_;
    }
    const TextFit& fit() const { return fit_; }

    void paint(cairo_t* context) const {
        const stage::TextStyle& style = block_.style;
        traceLetters(context);
        cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
        if (style.outline > 0) {
            setColor(context, style.outlineColor);
            // A stroke is centred on the path, so only half its width lies outside the letters.
            // With an outline of 3 and a swell of 0.6 the width is 7.2: 3.6 outside, of which the
            // next stroke covers 0.6.
            cairo_set_line_width(context, 2 * reach());
            cairo_stroke_preserve(context);
        }
        setColor(context, style.color);
        if (swell() > 0) {
            cairo_set_line_width(context, 2 * swell());
            cairo_stroke_preserve(context);
        }
        cairo_fill(context);
    }

private:
    struct Line {
        // Borrowed from layout_, and valid only until that is wrapped anew or freed.
        PangoLayoutLine* glyphs;
        /// The left end of its baseline.
        Point origin;
    };

    void shape(PangoContext* context) {
        pango_context_set_language(context, pango_language_from_string(language_.c_str()));
        // The context is shared, so language and direction are set for every text, or the last
        // one's would remain.
        pango_context_set_base_dir(context, rightToLeft_ ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
        layout_.reset(pango_layout_new(context));
        // Otherwise Pango would judge the direction by the first strong letter, and an Arabic text
        // that opens with a Latin name would run left to right.
        pango_layout_set_auto_dir(layout_.get(), FALSE);

        const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
        pango_font_description_set_family(font.get(), familiesOf(block_.style.face, language_));
        pango_font_description_set_weight(font.get(), heavy() ? PANGO_WEIGHT_ULTRABOLD : PANGO_WEIGHT_BOLD);
        pango_font_description_set_absolute_size(font.get(), shapingSize * PANGO_SCALE);
        pango_layout_set_font_description(layout_.get(), font.get());

        const std::string text = rightToLeft_ ? isolateFigures(block_.text) : block_.text;
        // Pango needs valid UTF-8, so broken bytes become replacement characters. The result ends
        // in a null, hence the length of -1.
        const Owned<char, g_free> valid(g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())));
        pango_layout_set_text(layout_.get(), valid.get(), -1);
    }

    // Steps down until the text fits both ways or the smallest size is reached: from 20 with a
    // smallest of 18.7 it tries 20, 19.5, 19 and 18.7. A smallest above the wanted size is lowered
    // to it, which also keeps the clamp's bounds in order.
    void shrinkToFit() {
        const double largest = std::max(block_.style.size, 1.0);
        const double smallest = std::clamp(block_.style.smallest, 1.0, largest);
        wrapAt(largest);
        while (!(fitsAcross() && fitsDown()) && fit_.size > smallest)
            wrapAt(std::max(fit_.size - shrinkStep, smallest));

        if (!fitsAcross()) {
            // Wrapping at words leaves a long word whole, so one is still too wide here. Cutting
            // words is kept only if the extra lines fit the height; the last wrapAt recounts the
            // lines under whichever mode was kept.
            pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
            wrapAt(smallest);
            fit_.breaksWord = fitsDown();
            // A word that sticks out at the sides reads better than its halves over the neighbours.
            if (!fit_.breaksWord) pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
            wrapAt(smallest);
        }
        fit_.overflows = !(fitsAcross() && fitsDown());
        fit_.lacksGlyphs = pango_layout_get_unknown_glyphs_count(layout_.get()) > 0;
    }

    void wrapAt(double size) {
        constexpr double widest = 1e9;
        fit_.size = size;
        // The room is converted to the shaping size, so smaller text gets a wider layout: a room
        // of 320 is 640 shaping pixels at size 32 and 1280 at size 16. The clamp keeps the width
        // positive when the outline uses up the box, since Pango reads -1 as no limit, and within
        // an int.
        pango_layout_set_width(layout_.get(), static_cast<int>(std::clamp(room() / unit(), 1.0, widest)));
        fit_.lines = pango_layout_get_line_count(layout_.get());
    }

    void placeLines() {
        double baseline = firstBaseline();
        for (int index = 0; index < fit_.lines; ++index, baseline += pitch()) {
            PangoLayoutLine* glyphs = pango_layout_get_line_readonly(layout_.get(), index);
            PangoRectangle ink{};
            PangoRectangle logical{};
            pango_layout_line_get_extents(glyphs, &ink, &logical);
            // In a room of 300, a line of 200 starts 0, 50 or 100 after the reach. A line wider
            // than the room has negative slack, so a centred one sticks out equally on both sides.
            const Point origin{reach() + (room() - logical.width * unit()) * shareAcross(), baseline};
            lines_.push_back({glyphs, origin});
            const Rect letters{ink.x * unit(), ink.y * unit(), ink.width * unit(), ink.height * unit()};
            if (!letters.empty()) fit_.ink = fit_.ink.united(letters.moved(origin).inset(-reach()));
        }
    }

    void traceLetters(cairo_t* context) const {
        for (const Line& line : lines_) {
            cairo_save(context);
            cairo_translate(context, line.origin.x, line.origin.y);
            // Cairo stores path points already transformed, so the restore leaves the letters
            // scaled while the stroke widths in paint stay in the box's units.
            cairo_scale(context, fit_.size / shapingSize, fit_.size / shapingSize);
            cairo_move_to(context, 0, 0);
            pango_cairo_layout_line_path(context, line.glyphs);
            cairo_restore(context);
        }
    }

    bool fitsAcross() const {
        PangoRectangle logical{};
        pango_layout_get_extents(layout_.get(), nullptr, &logical);
        return logical.width <= pango_layout_get_width(layout_.get());
    }
    bool fitsDown() const { return height() <= block_.height; }

    // The part of the spare width that goes to the left of a line. Only Start depends on the
    // reading direction.
    double shareAcross() const {
        switch (block_.style.align) {
            case Align::Start: return rightToLeft_ ? 1 : 0;
            case Align::Left: return 0;
            case Align::Right: return 1;
            case Align::Centre: break;
        }
        return 0.5;
    }

    // Places the lines in the box, then centres the capitals in the first line's height: at size
    // 100 that is 105, the baseline lies 88.5 down and the capitals are 72 high, which leaves 16.5
    // above and below.
    double firstBaseline() const {
        const VerticalAlign align = block_.style.verticalAlign;
        const double share = align == VerticalAlign::Top ? 0 : align == VerticalAlign::Middle ? 0.5 : 1;
        return (block_.height - height()) * share + fit_.size * (lineHeight + capHeight) / 2;
    }

    /// Stage pixels to one of Pango's units.
    double unit() const { return fit_.size / shapingSize / PANGO_SCALE; }
    /// Han characters have too many strokes to bear more weight.
    bool heavy() const {
        return block_.style.face == stage::Face::Display && language_ != "ja" && language_ != "zh";
    }
    double swell() const { return heavy() ? fit_.size * displaySwell : 0; }
    double reach() const { return block_.style.outline + swell(); }
    double room() const { return block_.width - 2 * reach(); }
    double pitch() const { return fit_.size * (isTall(language_) ? tallLinePitch : linePitch); }
    double height() const { return fit_.size * lineHeight + (fit_.lines - 1) * pitch(); }

    stage::TextBlock block_;
    std::string language_;
    bool rightToLeft_;
    Owned<PangoLayout, g_object_unref> layout_;
    std::vector<Line> lines_;
    TextFit fit_;
};

// Defined here because the unique_ptr members need the full types of Fonts and Setting to delete
// them.
Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

TextFit Typesetter::measure(const stage::TextBlock& block, std::string_view language) {
    return set(block, language).fit();
}

void Typesetter::paint(const stage::TextBlock& block, std::string_view language, cairo_t* context) {
    set(block, language).paint(context);
}

// The returned reference holds until a call with another text replaces the setting. The fonts are
// set up on first use.
const Typesetter::Setting& Typesetter::set(const stage::TextBlock& block, std::string_view language) {
    if (!fonts_) fonts_ = std::make_unique<Fonts>();
    if (!setting_ || !setting_->isOf(block, language))
        setting_ = std::make_unique<Setting>(fonts_->context.get(), block, language);
    return *setting_;
}

}  // namespace velmora::desktop
