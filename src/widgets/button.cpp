/*
 * Builds and runs the interface's buttons. A table with one row for each `ButtonClass` settles
 * shape, features and press sound, and the constructor makes the glow, the face and the hit area
 * to suit. Pointer events record a press or the pointer's presence, move the button to another
 * frame and play sounds. `prog` then carries this state and the owner's public fields over to the
 * icon, skin, label and glow, setting text and skin pictures only when they have changed. The
 * owner learns of a press by polling, and the flag stays set until it is taken.
 */
#include "widgets/button.h"

#include <numbers>

#include "shell/sound.h"
#include "stage/stage.h"
#include "texts/upper_case.h"

namespace velmora::widgets {
namespace {

using shell::Sfx;
using stage::Rect;

enum class Form { Pill, Round, Tile, Blank };

enum Feature : unsigned {
    States = 1 << 0,
    Highlight = 1 << 1,
    ShowsItself = 1 << 2,
    ShownAtFirst = 1 << 3,
    UpperCase = 1 << 4,
};

constexpr int highlightFrames = 24;
constexpr double roundSkinSize = 56;
constexpr double lip = 4;

/// In the order of `Tone`, then disabled.
constexpr std::array<std::string_view, 9> pillSkins{"",
                                                    "ui/card",
                                                    "ui/button_pink",
                                                    "ui/button_green",
                                                    "ui/button_red",
                                                    "ui/button_violet",
                                                    "ui/button_gold",
                                                    "ui/button_cyan",
                                                    "ui/button_disabled"};
// Indexed by the same tone as `pillSkins`, so a new tone needs its picture at the same place in
// both. The disabled one stays last, because `showSkin` takes it with `back()`.
constexpr std::array<std::string_view, 9> roundSkins{"",
                                                     "ui/round_violet",
                                                     "ui/round_pink",
                                                     "ui/round_green",
                                                     "ui/round_red",
                                                     "ui/round_violet",
                                                     "ui/round_gold",
                                                     "ui/round_cyan",
                                                     "ui/round_disabled"};

/// Where a pill's icon stands beside its label.
stage::Point iconBeside(const Rect& box) {
    // For a box of 200 by 60 around the origin, x is -100 + 6 + 24 = -70 and y is -2.
    return {box.x + 6 + box.height * 0.4, -lip / 2};
}

/// The label's box, beside the icon if there is one.
Rect labelBox(const Rect& box, bool besideIcon) {
    // For the same 200 by 60 box with an icon the indent is 43.2, so the label starts at x = -46.8
    // and is 136.8 wide and 50 high. Without an icon it starts at -90 and is 180 wide.
    const double indent = besideIcon ? box.height * 0.72 : 0;
    return {box.x + 10 + indent, box.y + 3, box.width - 20 - indent, box.height - 6 - lip};
}

}  // namespace

struct Button::Traits {
    std::string_view symbol;
    Form form;
    unsigned features;
    Sfx pressSound;

    bool has(Feature feature) const { return (features & feature) != 0; }
};

// `kind_` itself is the index, so a row out of place gives a class the shape and behaviour of
// another. `Tile`, the fifth enumerator, has to be the fifth row.
const Button::Traits& Button::traits() const {
    // In the order of `ButtonClass`.
    static constexpr std::array<Traits, 10> table{{
        {"Symbol53_35", Form::Pill, States | Highlight | ShowsItself | UpperCase, Sfx::ButtonPress},
        {"Symbol53copy_65", Form::Round, States | Highlight | ShownAtFirst, Sfx::ButtonPress},
        {"Symbol53copy5_91", Form::Pill, States | ShowsItself | UpperCase, Sfx::ButtonTick},
        {"Symbol53copy4_333", Form::Round, States | ShowsItself, Sfx::ButtonTick},
        {"Symbol178_707", Form::Tile, States | ShowsItself, Sfx::ButtonTick},
        {"Symbol53copy3_71", Form::Blank, States, Sfx::None},
        {"Symbol123_669", Form::Pill, ShowsItself | UpperCase, Sfx::None},
        {"Symbol138_650", Form::Round, ShowsItself, Sfx::None},
        {"Symbol151_683", Form::Blank, ShownAtFirst, Sfx::None},
        {"Symbol83_609", Form::Blank, ShownAtFirst, Sfx::ButtonTick},
    }};
    return table[static_cast<std::size_t>(kind_)];
}

Button::Button(GameRoot& root, ButtonClass kind, const Rect& box, Tone tone)
    : Widget(root, Disabled),
      kind_(kind),
      tone_(tone),
      fx_(add<Widget>("fx", root, highlightFrames)),
      face_(addGroup("")),
      bt_(add<stage::HitArea>("bt", Rect::around({}, box.width, box.height))) {
    // The box stays around the origin and the node moves instead, so the parts are laid out around
    // 0, 0.
    moveTo(box.centre());
    visible = traits().has(ShownAtFirst);
    // Needed even for `Icon::None`, as this is what gives `iconSet_` a function for `prog` to
    // call.
    setIcon(kind == ButtonClass::Picture ? Icon::Options : Icon::None);
    addParts();
    // Has to follow `addParts`, which sets `skin_`; the tone's picture is then in place before the
    // first `prog`.
    showSkin();
    bt_.onClick = [this] { press(); };
    bt_.onEnter = [this] { hover(true); };
    bt_.onLeave = [this] { hover(false); };
    if (traits().has(States)) play();
}

void Button::addParts() {
    const Rect area = box();
    const Form form = traits().form;
    fx_.alpha = 0;
    if (traits().has(Highlight)) fx_.addPlate(Plate::Glow, area.inset(-14));

    if (form == Form::Round) {
        auto& skin = face_.add<stage::Image>("");
        // Scales by width alone: a button 84 wide gets a scale of 1.5.
        skin.setScale(area.width / roundSkinSize);
        skin_ = &skin.picture;
        icon_ = &face_.add<IconClip>("iconn", root().art, stage::Point{0, -lip / 2}, area.width * 0.68);
    } else if (tone_ != Tone::None) {
        // The slice needs some picture to be built with, and `showSkin` replaces it through
        // `skin_`. A button of this kind made without a tone has no skin node, so a later
        // `setTone` does not give it one.
        const auto& anySkin = root().art.picture(pillSkins.back());
        skin_ = &face_.add<stage::NineSlice>("", anySkin, stage::Point{20, 20}, area).picture;
    }

    if (form == Form::Pill) {
        icon_ = &face_.add<IconClip>("iconn", root().art, iconBeside(area), area.height * 0.7);
        Widget& holder = kind_ == ButtonClass::Tab ? face_ : face_.addGroup("boxx");
        label_ = &holder.addText("txx", labelBox(area, true), style::label);
    } else if (form == Form::Tile) {
        constexpr double labelHeight = 46;
        // A tile of 120 by 160 leaves 114 above its label, so the icon is min(120, 114) - 16 = 98
        // in size.
        const double size = std::min(area.width, area.height - labelHeight) - 16;
        icon_ = &face_.add<IconClip>("iconn", root().art, stage::Point{0, 4 - labelHeight / 2}, size);
        const Rect below{area.x + 8, area.bottom() - labelHeight - 6, area.width - 16, labelHeight - 2};
        Widget& holder = face_.addGroup("boxx");
        // The label casts itself as a shadow onto the tile, a little lower and behind it.
        shadow_ = &holder.addText("txx_2", below.moved({0, 3}), style::label.colored(color::ink));
        shadow_->alpha = 0.45;
        label_ = &holder.addText("txx_1", below, style::label);
    }

    if (kind_ == ButtonClass::Tab) {
        // Frame 1 is empty and frame 2 is the lock, which are the numbers that `setLocked` uses.
        lockMc_ = &face_.add<stage::PictureClip>(
            "lockMc", std::vector<const stage::Picture*>{nullptr, &root().art.picture("icons/lock")});
        lockMc_->moveTo({area.right() - 12, area.y + 10});
        lockMc_->setScale(0.6);
    }
}

void Button::setEnabled(bool enable) {
    if (enable != enabled()) gotoAndStop(enable ? Normal : Disabled);
}

void Button::setLocked(bool locked) {
    if (lockMc_ != nullptr) lockMc_->gotoAndStop(locked ? 2 : 1);
    // Hiding the hit area also makes `showSkin` treat the button as not live, so it gets the
    // disabled look.
    bt_.visible = !locked;
}

void Button::press() {
    const bool hasStates = traits().has(States);
    if (hasStates && !enabled()) return;
    // Stays set until `takePress`, so several clicks between two polls count as one.
    act = true;
    if (hasStates && dalink && !url.empty()) root().platform.device.openUrl(url);
    if (traits().pressSound != Sfx::None) shell::sfxGo(root(), traits().pressSound);
}

void Button::hover(bool over) {
    // Recorded even while disabled, so that `showSkin` knows of a pointer already there when the
    // button is enabled.
    over_ = over;
    if (traits().has(States)) {
        if (!enabled()) return;
        gotoAndStop(over ? Over : Normal);
        if (over) shell::sfxGo(root(), Sfx::ButtonTick);
    } else if (kind_ == ButtonClass::Picture) {
        gotoAndStop(over ? Over : Normal);
    } else if (kind_ != ButtonClass::Bare) {
        fx_.gotoAndStop(over ? 2 : 1);
    }
}

void Button::frameScript(int /*frame*/) {
    // Frames are states and not an animation, so the button rests on the one it has reached.
    stop();
}

void Button::prog() {
    if (traits().has(ShowsItself)) visible = true;
    // Work is saved only for a visible icon numbered above 1 that is already on its frame; the
    // rest are set again, and number 0 hides the clip.
    if (icon_ != nullptr && (iconn_ != icon_->frame() || iconn_ <= 1 || !icon_->visible)) {
        icon_->show(iconn_, iconSet_(iconn_));
        icon_->visible = iconn_ != 0;
    }
    showSkin();
    showLabel();
    if (traits().has(Highlight)) showHighlight();
}

void Button::showSkin() {
    const bool live = enabled() && bt_.visible;
    // Sunk only while the press began on this button and the pointer is still over it; dragging
    // off raises it again.
    const bool held = over_ && live && root().display.input().pressTarget() == &bt_;
    face_.y = held ? 2 : (over_ && live ? -1 : 0);
    face_.tint = held || !live ? stage::Color::rgb(0xc8c0d4) : stage::Color{};
    if (skin_ == nullptr || tone_ == Tone::None) return;

    const auto& skins = traits().form == Form::Round ? roundSkins : pillSkins;
    const std::string_view name = live ? skins[static_cast<std::size_t>(tone_)] : skins.back();
    // Comparing addresses is enough, as the names point into the constant tables, and it spares a
    // lookup of the picture by name.
    if (std::exchange(skinName_, name).data() != name.data()) *skin_ = &root().art.picture(name);
}

void Button::showLabel() {
    if (label_ == nullptr) return;
    if (traits().form == Form::Pill) {
        label_->setBox(labelBox(box(), iconn_ != 0));
        // With nothing to stand beside, the icon takes the middle.
        if (icon_ != nullptr) icon_->x = txx.empty() ? 0 : iconBeside(box()).x;
    }
    if (txx == labelSource_ && upperCase == labelUpper_) return;
    labelSource_ = txx;
    labelUpper_ = upperCase;
    // Both the owner's flag and the class's feature are needed, so a tile's label keeps its own
    // case.
    label_->setText(upperCase && traits().has(UpperCase) ? texts::upperCase(txx) : txx);
    if (shadow_ != nullptr) shadow_->setText(label_->text());
}

void Button::showHighlight() {
    if (frame() == Normal) {
        if (!flashing) {
            // Frame 1 is the glow at rest. A flashing button is started at frame 2 and started
            // again whenever the glow comes back round to 1.
            fx_.gotoAndStop(1);
        } else if (fx_.frame() == 1) {
            fx_.gotoAndPlay(2);
        }
    }
    // Half a sine wave: about 0.26 at frame 2, full at frame 12 and back to 0 at frame 24. Frame 1
    // is set to 0 apart, since the formula would leave it faintly lit.
    fx_.alpha = fx_.frame() == 1 ? 0 : std::sin(std::numbers::pi * fx_.frame() / highlightFrames);
}

std::string Button::symbol() const {
    return std::string(traits().symbol);
}

stage::Field Button::field(std::string_view name) {
    const auto allVars = [this](std::string_view wanted) {
        return stage::Lookup(wanted)("act", act)("txx", txx)("upperCase", upperCase)("iconn", iconn_)(
                   "dalink", dalink)("flashing", flashing)
            .found();
    };
    if (name == "allVars") return stage::Field::record(allVars);
    // Parts on the face come before `url` and the fields of `Widget`, so a part with the same name
    // hides them.
    if (Node* part = face_.child(name)) return stage::Field::of(*part);
    return stage::Lookup(name)("url", url).orElse(Widget::field(name));
}

}  // namespace velmora::widgets
