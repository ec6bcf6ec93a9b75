/*
 * Plays the game for a script, frame by frame, on a clock that moves only when told to. Taps and
 * keys are queued as input, and deliverInput then runs frames until the game has taken them in, so
 * a script sees their effect when the call returns. A tap on an object is first checked against
 * what a player could see. settle waits in real time for requests and pictures instead, and runs
 * no frame.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "desktop/paint_masks.h"
#include "frontend/promo_box.h"
#include "stage/stage.h"

namespace velmora::drive {
namespace {

/// Whether a downloaded picture below the node has arrived and is still being decoded.
bool decodingPictures(const stage::Node& node) {
    // A picture answers for itself and its children are not looked at; other clips are searched
    // all the way down.
    if (const auto* picture = dynamic_cast<const frontend::FetchedPicture*>(&node))
        return picture->decoding();
    const stage::Clip* clip = node.asClip();
    return clip != nullptr &&
           std::ranges::any_of(clip->children(), [](const auto& child) { return decodingPictures(*child); });
}

constexpr double millisecondsPerSecond = 1000;

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

const stage::Node& hitAreaOf(stage::Field& object) {
    const stage::Node* area = object.at("bt").node;
    return area != nullptr ? *area : *object.node;
}

bool isMaskedOut(const stage::Node& node, stage::Point point) {
    // Each mask is tested in its own node's coordinates. The search climbs to the root, because a
    // mask on a parent hides the point as well.
    if (node.mask && !node.mask->contains(node.fromStage(point))) return true;
    return node.parent() != nullptr && isMaskedOut(*node.parent(), point);
}

}  // namespace

Driver::Driver(Options options) : options_(std::move(options)) {
    desktop::hitTestByPaint(game_.stage().art());
}

Driver::~Driver() = default;

void Driver::frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves before the frame that is to see the new time. At 25 frames a second that
        // is 40 milliseconds; the rate is read anew for each frame.
        clock_.advance(millisecondsPerSecond / game_.stage().frameRate);
        game_.runFrame();
    }
}

void Driver::until(std::string_view path, std::string_view value, int mostFrames) {
    // The value is compared before a frame runs, so one that is already there costs none, and a
    // limit of 0 only checks.
    for (int frame = 0; get(path) != value; ++frame) {
        if (frame >= mostFrames)
            fail("{} reads \"{}\", not \"{}\", after {} frames", path, get(path), value, mostFrames);
        frames(1);
    }
}

void Driver::tap(stage::Point point) {
    if (!stage::stageRect.contains(point)) fail("{}, {} is off screen", point.x, point.y);
    game_.stage().input().press(point);
    game_.stage().input().release();
    deliverInput();
}

void Driver::tap(std::string_view path) {
    stage::Field object = game_.find(path);
    if (object.node == nullptr) fail("there is no object {}", path);
    const stage::Node& area = hitAreaOf(object);
    // Unless hidden, masked and off-screen objects are refused, the tap would land on whatever
    // else lies at that point, and the script would carry on as if it had hit.
    if (!area.shown()) fail("{} is hidden", path);
    const stage::Point middle = area.toStage(area.bounds().centre());
    if (!stage::stageRect.contains(middle) || isMaskedOut(area, middle))
        fail("{} is off screen, at {:.0f}, {:.0f}", path, middle.x, middle.y);
    tap(middle);
}

void Driver::key(std::string name) {
    game_.stage().input().key(std::move(name));
    deliverInput();
}

std::string Driver::get(std::string_view path) {
    return game_.find(path).text();
}

void Driver::set(std::string_view path, double number) {
    const stage::Field field = game_.find(path);
    if (!field.write) fail("{} cannot be written", path);
    field.write(number);
}

void Driver::settle() {
    constexpr int napMilliseconds = 20;
    // Polling delivers the answers, and an answer may lead to another request, so busy is asked
    // only after each poll. Decoding is waited for afterwards, when no more pictures can come in.
    for (http_.poll(); http_.busy(); http_.poll()) http_.wait(napMilliseconds);
    while (decodingPictures(game_.root())) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

Events Driver::takeEvents() {
    // Leaves an empty list behind, so each event is handed out once.
    return std::exchange(events_, {});
}

const stage::DrawList& Driver::drawList() {
    game_.render(drawList_);
    return drawList_;
}

desktop::Offscreen& Driver::screen() {
    if (!screen_) screen_ = std::make_unique<desktop::Offscreen>(options_.shotSize);
    return *screen_;
}

void Driver::deliverInput() {
    while (!game_.stage().input().idle()) frames(1);
}

}  // namespace velmora::drive
