#pragma once

#include "shell/game_root.h"
#include "shell/wording.h"
#include "stage/shapes.h"
#include "widgets/icon.h"
#include "widgets/style.h"

namespace velmora::widgets {

class Button;
enum class ButtonClass;

/// A clip that knows the root, and the means to lay itself out from the shared pieces.
class Widget : public stage::Clip {
public:
    explicit Widget(GameRoot& root, int frames = 1) : Clip(frames), root_(root) {}

    GameRoot& root() const { return root_; }
    shell::Record& userVars() const { return root_.userVars; }
    std::string tx(texts::Text text) const { return shell::tx(root_, text); }
    std::string upper(texts::Text text) const { return shell::tx(root_, text, shell::Case::Upper); }

    Widget& addGroup(std::string name, stage::Point at = {});
    stage::Image& addPicture(std::string_view picture, stage::Point at = {}, double scale = 1);
    /// As large as it fits into `box`.
    stage::Image& addPicture(std::string_view picture, const stage::Rect& box);
    stage::NineSlice& addPlate(Plate plate, const stage::Rect& box);
    stage::TextField& addText(std::string name, const stage::Rect& box, const stage::TextStyle& textStyle,
                              std::string_view text = {});
    /// A clip `name` that holds the text field `txx`.
    stage::TextField& addBoxedText(std::string name, const stage::Rect& box,
                                   const stage::TextStyle& textStyle, std::string_view text = {});
    /// The same in a sunken field, with a picture such as "icons/cash" over its left end.
    stage::TextField& addAmount(std::string name, const stage::Rect& box, std::string_view picture,
                                const stage::TextStyle& textStyle = style::money);
    /// Stops the pointer from reaching what lies behind `box`.
    void addShield(const stage::Rect& box = stage::stageRect);

    /// A button with an icon and a label.
    Button& addButton(std::string name, const stage::Rect& box, Tone tone, Icon icon, std::string label);
    /// A round button with an icon alone.
    Button& addRoundButton(std::string name, stage::Point centre, Tone tone, Icon icon, double size = 56);
    Button& addButton(std::string name, ButtonClass kind, const stage::Rect& box, Tone tone);

private:
    GameRoot& root_;
};

/// A clip whose frame is the number of the icon that it shows.
class IconClip : public stage::Clip {
public:
    /// Icons are drawn this many pixels across.
    static constexpr double naturalSize = 48;

    IconClip(stage::Art& art, stage::Point centre, double size);

    /// Takes any of the icon sets; a number that is no icon shows nothing.
    template <class Set>
    void show(Set icon) {
        show(static_cast<int>(icon), pictureOf(icon));
    }
    void show(int number, std::string_view picture);

private:
    stage::Art& art_;
    stage::Image& image_;
};

/// A gauge that fills from the left.
class Gauge : public Widget {
public:
    Gauge(GameRoot& root, const stage::Rect& box, stage::Color fill);

    /// From 0 to 1.
    void setShare(double share);
    void setColor(stage::Color fill) { fill_.tint = fill; }

private:
    double width_;
    stage::NineSlice& fill_;
};

}  // namespace velmora::widgets
