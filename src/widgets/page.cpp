/*
 * Takes a page from hidden construction to its glide into place, and swaps pages inside a holder.
 * A `Page` plays to its second frame, stops, jumps to its starting point and runs `setUp`; from
 * then on `prog` shows it, eases it and calls `update`. A `Holder` has its factory make the page
 * for its current frame and keeps it as a child, so `page_` only borrows it.
 */
#include "widgets/page.h"

namespace velmora::widgets {
namespace {

constexpr int setUpFrame = 2;
constexpr int highestPosition = 60;

}  // namespace

Page::Page(GameRoot& root, std::string symbol, stage::Point slideFrom)
    : Widget(root, setUpFrame), symbol_(std::move(symbol)), slideFrom_(slideFrom) {
    visible = false;
    play();
}

Button* Page::backButton() const {
    return dynamic_cast<Button*>(child("mc_0"));
}

void Page::addFrame(const stage::Rect& box, std::string_view title) {
    addPlate(Plate::Panel, box);
    // A box 600 wide gets a ribbon of 400, one of 400 gets 290.
    const auto ribbon =
        stage::Rect::around({box.centre().x, box.y + 6}, std::min(box.width - 110, 400.0), 52);
    addPlate(Plate::Ribbon, ribbon);
    addBoxedText("title_1", ribbon.inset(44, 8).moved({0, -3}), style::title, title);
}

Button& Page::addBackButton(const stage::Rect& frameBox, Icon icon) {
    return addRoundButton("mc_0", {frameBox.x + 16, frameBox.y + 14}, Tone::Red, icon);
}

void Page::frameScript(int frame) {
    if (frame != setUpFrame) return;
    stop();
    moveTo(slideFrom_);
    setUp();
}

void Page::prog() {
    if (frame() != setUpFrame) return;
    visible = true;
    stage::ease(x, restingPlace.x, easing);
    stage::ease(y, restingPlace.y, easing);
    // Ends the glide on a whole pixel, where pictures and texts are sharpest.
    if (std::abs(x - restingPlace.x) + std::abs(y - restingPlace.y) < 0.1) moveTo(restingPlace);
    update();
}

Holder::Holder(GameRoot& root, Factory factory, Turning turning)
    : Widget(root, highestPosition), factory_(std::move(factory)), turning_(turning) {}

void Holder::refresh() {
    if (built_ == frame()) return;
    // Noted before the factory runs, so that a position that shows nothing counts as built and is
    // not asked for again.
    built_ = frame();
    // Cleared as well as removed: if the factory then returns null, `page()` must not hand out the
    // old page.
    if (page_ != nullptr) remove(*std::exchange(page_, nullptr));

    auto page = factory_(root(), built_);
    if (!page) return;
    page->holder_ = this;
    page_ = page.get();
    adopt("boxx_" + std::to_string(built_), std::move(page));
}

void Holder::pressBack() const {
    if (Button* back = page() != nullptr ? page()->backButton() : nullptr) back->act = true;
}

stage::Field Holder::field(std::string_view name) {
    if (name == "built") return stage::Field::number([this] { return built_; });
    return Widget::field(name);
}

void Holder::frameScript(int /*frame*/) {
    if (turning_ == Turning::AtOnce) refresh();
}

}  // namespace velmora::widgets
