#pragma once

#include <array>
#include <string>

#include "widgets/widget.h"

namespace velmora::app {

/// A line of text that takes the keys while it has the focus.
class InputField : public widgets::Widget {
public:
    InputField(GameRoot& root, const stage::Rect& box);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    void setFocus(bool focus);
    bool focused() const { return focused_; }
    /// A typed character, or the backspace.
    void type(std::string_view key);
    /// Pressed, and not yet seen to.
    bool takeClick() { return std::exchange(clicked_, false); }

    std::string describe() const override { return text_; }

private:
    void show();

    std::string text_;
    bool focused_ = false;
    bool clicked_ = false;
    stage::Fill& frame_;
    stage::TextField& txx_;
};

/// The variable editor: reads and writes whatever a path of names leads to from the root. It opens by the
/// six letters of the settings' editor code typed in turn, then the space bar shows and hides it; with the
/// root's `testing` on, so does a press held for five seconds.
class VariableEditor : public widgets::Widget {
public:
    static constexpr int pathLength = 10;
    static constexpr int longPressFrames = 5 * 30;

    explicit VariableEditor(GameRoot& root);

    /// One key, from anywhere on the stage.
    void key(std::string_view name);
    /// Empties the value, the path and the value found.
    void erase();
    /// Writes the value, as a number, where the path leads.
    void write();
    /// The names up to the first empty field, joined into a dotted path.
    std::string path() const;

    std::string symbol() const override { return "TestToolMc"; }
    stage::Field field(std::string_view name) override;

protected:
    void prog() override;

private:
    void focus(InputField* field);
    void openByCode(char letter);

    GameRoot& root_;
    std::string code_;
    int debugStade_ = 1;
    bool debugActivated_ = false;
    int pressedTimer_ = 0;
    std::array<InputField*, pathLength> names_{};
    InputField& txx_var_;
    stage::TextField& txx_;
    stage::TextField& txx_ck_;
    widgets::Button& bt_1_;
    widgets::Button& bt_2_;
    InputField* focus_ = nullptr;
};

/// The frame rate and the memory in use, shown in the club while the root's `testing` is on. It asks for a
/// collection when the rate drops or memory grows, and sets the rendering quality by the rate when the
/// player has left that to the game.
class FrameRateMeter : public widgets::Widget {
public:
    static constexpr int collectionWait = 10 * 30;
    static constexpr int qualityWait = 150;

    explicit FrameRateMeter(GameRoot& root);

    std::string symbol() const override { return "FpsRate_Mc_348"; }
    stage::Field field(std::string_view name) override;

protected:
    void prog() override;

private:
    void collect();
    void measure();
    void chooseQuality();

    stage::TextField& txx_;
    stage::TextField& txx_2_;
    int frames_ = 0;
    double lastMeasure_ = 0;
    double thisMeasure_ = 0;
    double rate_ = 0;
    int qualityWait_ = qualityWait;
    double collectionWait_ = collectionWait;
};

/// Made at the first main-menu entry and kept for the run, over everything else.
void addVariableEditor(GameRoot& root);
/// Made at each club entry.
void addFrameRateMeter(GameRoot& root);

}  // namespace velmora::app
