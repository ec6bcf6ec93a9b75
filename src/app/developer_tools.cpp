/*
 * Puts two developer overlays on the stage: an editor that reads and writes any field by its
 * dotted path, and a meter of frame rate and memory. Keys reach the editor through the listener
 * that addVariableEditor registers, even while the panel is hidden; clicks are only noted by the
 * fields and buttons, and prog() takes them up on its next pass. The meter's three steps share
 * rate_: measure() renews it about once a second, while collect() and chooseQuality() act on it.
 */
#include "app/developer_tools.h"

#include <cctype>
#include <cmath>

#include "club/loop.h"
#include "club/panel_slot.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "stage/stage.h"
#include "widgets/button.h"

namespace velmora::app {
namespace {

using stage::Rect;
using namespace widgets;

constexpr Rect editorPlate{12, 12, 400, 304};
constexpr double fieldWidth = 172;
constexpr double fieldHeight = 28;
constexpr double rowStep = 34;
constexpr double firstRow = 32;
constexpr double leftColumn = 28;
constexpr double rightColumn = 212;

constexpr stage::TextStyle fieldText = style::note.colored(color::paper).aligned(stage::Align::Left);
constexpr stage::TextStyle meterRate =
    style::label.sized(16).colored(color::green).aligned(stage::Align::Left);
constexpr Rect meterStrip{668, 206, 128, 50};

// Fills the grid in pairs, left then right. Index 3 is row 1 on the right, at x 212 and y 32 + 34
// = 66; index 10, the value field, gets row 5 on the left at y 202, beside the two buttons.
Rect nameBox(int index) {
    const int row = index / 2;
    return {index % 2 == 0 ? leftColumn : rightColumn, firstRow + row * rowStep, fieldWidth, fieldHeight};
}

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2, where std::round would give -3.
double nearestWhole(double value) {
    return std::floor(value + 0.5);
}

/// Whether a key stands for a character that a path or a value may hold.
bool typesCharacter(std::string_view key) {
    // The size test comes first, so front() is not reached on an empty name, and named keys of
    // several letters fail it. The cast is needed because std::isprint is undefined for negative
    // char values.
    return key.size() == 1 && std::isprint(static_cast<unsigned char>(key.front())) != 0 && key != " ";
}

}  // namespace

// An input field

InputField::InputField(GameRoot& root, const Rect& box)
    : Widget(root),
      frame_(add<stage::Fill>("", box, color::night)),
      txx_(addText("txx", box.inset(8, 2), fieldText)) {
    auto& area = add<stage::HitArea>("", box);
    area.onClick = [this] { clicked_ = true; };
    show();
}

void InputField::setText(std::string_view text) {
    text_ = text;
    show();
}

void InputField::setFocus(bool focus) {
    focused_ = focus;
    show();
}

void InputField::type(std::string_view key) {
    // An empty field ignores the backspace, since pop_back on an empty string is undefined.
    if (key == stage::keys::backspace) {
        if (!text_.empty()) text_.pop_back();
    } else if (typesCharacter(key)) {
        text_ += key;
    }
    show();
}

void InputField::show() {
    frame_.color = focused_ ? color::velvet : color::night;
    // The bar is only drawn as a cursor and does not enter text_, so text() and the dotted path
    // stay free of it.
    txx_.setText(focused_ ? text_ + "|" : text_);
}

// The variable editor

VariableEditor::VariableEditor(GameRoot& root)
    : Widget(root),
      root_(root),
      code_(root.platform.settings.developer.editorCode),
      txx_var_(add<InputField>("txx_var", root, nameBox(pathLength))),
      txx_(addText("txx", {leftColumn, firstRow + 6 * rowStep, 356, fieldHeight},
                   style::body.sized(16).colored(color::cyan).aligned(stage::Align::Left))),
      txx_ck_(
          addText("txx_ck", {leftColumn, firstRow + 7 * rowStep, 356, 24}, fieldText.colored(color::lilac))),
      bt_1_(addRoundButton("bt_1", {rightColumn + 40, firstRow + 5 * rowStep + fieldHeight / 2}, Tone::Red,
                           Icon::No, 44)),
      bt_2_(addRoundButton("bt_2", {rightColumn + 110, firstRow + 5 * rowStep + fieldHeight / 2}, Tone::Green,
                           Icon::Yes, 44)) {
    // The fields already exist by now, made in the initialiser list, so the plate is moved to
    // index 0 to lie beneath them.
    setIndex(addPlate(Plate::Panel, editorPlate), 0);
    for (int index = 0; index < pathLength; ++index)
        names_[index] = &add<InputField>("txx_" + std::to_string(index + 1), root, nameBox(index));
    visible = false;
}

void VariableEditor::key(std::string_view name) {
    // The space bar is taken before the focused field can see it, and does nothing until the code
    // has been typed once.
    if (name == stage::keys::space) {
        if (debugActivated_) visible = !visible;
        return;
    }
    if (focus_ != nullptr && visible) {
        if (name == stage::keys::enter) {
            write();
        } else if (name == stage::keys::tab) {
            // Tab runs through the ten names, then the value field, then back to the first name.
            // The value field is not in names_, so the search ends at end(); that case is tested
            // first, because at + 1 would then step past the array.
            const auto at = std::ranges::find(names_, focus_);
            focus(at == names_.end() ? names_.front() : at + 1 == names_.end() ? &txx_var_ : *(at + 1));
        } else {
            focus_->type(name);
        }
    }
    // This also runs after a focused field has taken the letter, so text typed there counts
    // towards the code too.
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name.front())) != 0)
        openByCode(static_cast<char>(std::tolower(static_cast<unsigned char>(name.front()))));
}

// debugStade_ is the place, counted from 1, of the letter expected next. With a code "abc", a
// moves it to 2, b to 3, and c opens the editor; c while 2 is expected sets it back to 1. A letter
// outside the code changes nothing. The letters must differ, as find() gives the first place only.
void VariableEditor::openByCode(char letter) {
    // Each letter of the code is its own test, against the place that the sequence has reached.
    const std::size_t place = code_.find(letter);
    if (place == std::string::npos) return;
    if (place + 1 != static_cast<std::size_t>(debugStade_)) {
        debugStade_ = 1;
    } else if (place + 1 < code_.size()) {
        ++debugStade_;
    } else {
        debugActivated_ = true;
        visible = true;
    }
}

void VariableEditor::erase() {
    txx_var_.setText("");
    for (InputField* name : names_) name->setText("");
    txx_.setText("");
}

void VariableEditor::write() {
    if (names_.front()->text().empty()) return;
    // A path may lead to something without a writer, so write is tested before it is called.
    const stage::Field target = stage::Field::of(root_).at(path());
    if (target.write) target.write(numberOf(txx_var_.text()));
}

// A gap cuts the path: "a", "b", an empty field and "d" give "a.b".
std::string VariableEditor::path() const {
    std::string joined;
    for (const InputField* name : names_) {
        if (name->text().empty()) break;
        if (!joined.empty()) joined += '.';
        joined += name->text();
    }
    return joined;
}

// The old field is let go before the new one is lit, so choosing the focused field again leaves it
// focused. Null just clears the focus.
void VariableEditor::focus(InputField* field) {
    if (focus_ != nullptr) focus_->setFocus(false);
    focus_ = field;
    if (focus_ != nullptr) focus_->setFocus(true);
}

void VariableEditor::prog() {
    if (root_.testing) {
        pressedTimer_ = root_.pressed ? pressedTimer_ + 1 : 0;
        // The count must exceed 150, so the panel flips on the 151st frame of a press; from 0
        // again, a press still held flips it once more after another 151.
        if (pressedTimer_ > longPressFrames) {
            visible = !visible;
            pressedTimer_ = 0;
        }
    }
    for (InputField* field : names_)
        if (field->takeClick()) focus(field);
    if (txx_var_.takeClick()) focus(&txx_var_);
    if (bt_1_.takePress()) erase();
    if (bt_2_.takePress()) write();

    // Read afresh on each pass, so the text follows a value that the game keeps changing.
    if (!names_.front()->text().empty()) txx_.setText(stage::Field::of(root_).at(path()).text());
}

stage::Field VariableEditor::field(std::string_view name) {
    return stage::Lookup(name)("debugStade", debugStade_)("debugActivated", debugActivated_)("pressedTimer",
                                                                                             pressedTimer_)
        .orElse(Widget::field(name));
}

// The frame-rate meter

FrameRateMeter::FrameRateMeter(GameRoot& root)
    : Widget(root),
      txx_(addText("txx", {meterStrip.x + 8, meterStrip.y + 4, 112, 20}, meterRate)),
      txx_2_(
          addText("txx_2", {meterStrip.x + 8, meterStrip.y + 26, 112, 18}, fieldText.colored(color::lilac))) {
    // At the right edge, half way down, where neither the bar nor the dialogue box reaches.
    setIndex(add<stage::Fill>("", meterStrip, color::ink.faded(0.7)), 0);
    visible = root.testing;
}

void FrameRateMeter::prog() {
    collect();
    // The order lets collect() and chooseQuality() stand apart: the first uses the rate of an
    // earlier pass, the second the one just measured. A rate_ of 0 would count as slow, so both
    // start with a wait that gives measure() time.
    txx_2_.setNumber(nearestWhole(static_cast<double>(root().platform.device.memoryInUse()) / 1024), "",
                     " KB");
    measure();
    chooseQuality();
}

void FrameRateMeter::collect() {
    if (collectionWait_ > 0) {
        --collectionWait_;
        return;
    }
    constexpr double clubViewLimit = 16;
    constexpr double panelLimit = 25;
    constexpr double memoryLimit = 25;
    const double limit = club::panel(root()) == shell::Panel::Hud ? clubViewLimit : panelLimit;
    // Rounding comes before the comparison, so 24,500 KB gives 24.5, becomes 25 and already
    // reaches the memory limit.
    const double megabytes =
        nearestWhole(static_cast<double>(root().platform.device.memoryInUse()) / 1024 / 1000);
    if (rate_ <= limit || megabytes >= memoryLimit) {
        // The wait is counted in frames, so ten times the rate is about ten seconds: 140 frames at
        // a rate of 14.
        collectionWait_ = 10 * rate_;
        club::forceGarbage(root());
    }
}

void FrameRateMeter::measure() {
    ++frames_;
    thisMeasure_ = root().platform.clock.uptime();
    const double elapsed = thisMeasure_ - lastMeasure_;
    constexpr double second = 1000;
    if (elapsed < second) return;
    // Scales the count to one second: 45 frames in 1,500 ms give 30. Elapsed is at least 1,000
    // here, so the division cannot meet zero.
    rate_ = nearestWhole(frames_ * second / elapsed);
    txx_.setNumber(rate_, "", " FPS");
    frames_ = 0;
    lastMeasure_ = thisMeasure_;
}

// The wait is not refilled, so once it has run out the quality follows the rate on each pass,
// unless st_qual holds a choice of the player's. A rate of 43 gives High, 42 and 38 Medium, 37
// Low.
void FrameRateMeter::chooseQuality() {
    if (qualityWait_ > 0) {
        --qualityWait_;
        return;
    }
    if (root().st_qual != platform::Quality{}) return;
    constexpr double smooth = 43;
    constexpr double fair = 38;
    root().platform.device.setQuality(rate_ >= smooth ? platform::Quality::High
                                      : rate_ >= fair ? platform::Quality::Medium
                                                      : platform::Quality::Low);
}

stage::Field FrameRateMeter::field(std::string_view name) {
    return stage::Lookup(name)("rate", rate_)("collectionWait", collectionWait_)("qualityWait", qualityWait_)
        .orElse(Widget::field(name));
}

void addVariableEditor(GameRoot& root) {
    auto& editor = root.add<VariableEditor>("TestToolMc", root);
    root.TestToolMc = &editor;
    // The listener keeps a reference to the editor, so the editor must live as long as the input
    // can call it.
    root.display.input().onKey.emplace_back([&editor](std::string_view key) { editor.key(key); });
}

void addFrameRateMeter(GameRoot& root) {
    root.place<FrameRateMeter>("fps", root);
}

}  // namespace velmora::app
