#pragma once

#include "widgets/widget.h"

namespace velmora::widgets {

enum class ButtonClass {
    // With states, of which the fourth is disabled
    Labelled,
    Round,
    QuietLabelled,
    QuietRound,
    /// A tile with a large icon over its label.
    Tile,
    ResolutionList,
    // Plain: every click counts
    Tab,
    Picture,
    /// A card whose owner draws all that is on it.
    Entry,
    Bare,
};

/// Its owner configures it and polls it for presses; it never calls its owner. Its origin is its centre.
/// Most classes show themselves on every frame, so an owner that hides one does so on every frame too.
class Button : public Widget {
public:
    enum State { Start = 1, Normal, Over, Disabled };

    Button(GameRoot& root, ButtonClass kind, const stage::Rect& box, Tone tone);

    /// Pressed, and not yet seen to by the owner.
    bool act = false;
    std::string txx;
    bool upperCase = true;
    /// Whether a click also opens `url` in the browser.
    bool dalink = false;
    std::string url;
    bool flashing = false;

    bool takePress() { return std::exchange(act, false); }

    /// Takes any of the icon sets.
    template <class Set>
    void setIcon(Set icon) {
        iconn_ = static_cast<int>(icon);
        iconSet_ = [](int number) { return pictureOf(static_cast<Set>(number)); };
    }
    int iconn() const { return iconn_; }

    bool enabled() const { return frame() < Disabled; }
    /// Enabling leaves a button that is under the pointer as it is.
    void setEnabled(bool enable);
    /// A locked tab shows its lock mark and takes no press.
    void setLocked(bool locked);
    void setTone(Tone tone) { tone_ = tone; }

    /// For whatever else the owner draws on the button, around its centre; reached as the button's children.
    Widget& face() { return face_; }
    /// Around its centre.
    const stage::Rect& box() const { return bt_.box; }

    std::string symbol() const override;
    stage::Field field(std::string_view name) override;

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    struct Traits;
    const Traits& traits() const;

    void addParts();
    void press();
    void hover(bool over);
    void showSkin();
    void showLabel();
    void showHighlight();

    ButtonClass kind_;
    Tone tone_;
    int iconn_ = 0;
    std::string_view (*iconSet_)(int) = nullptr;
    bool over_ = false;

    Widget& fx_;
    Widget& face_;
    stage::HitArea& bt_;
    /// The picture of whichever node draws the skin.
    const stage::Picture** skin_ = nullptr;
    IconClip* icon_ = nullptr;
    stage::TextField* label_ = nullptr;
    /// The tile's second label, which shows the same text as its shadow.
    stage::TextField* shadow_ = nullptr;
    stage::PictureClip* lockMc_ = nullptr;

    /// What the skin and the label were last made from.
    std::string_view skinName_;
    std::string labelSource_;
    bool labelUpper_ = true;
};

}  // namespace velmora::widgets
