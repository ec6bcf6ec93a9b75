/*
 * Keeps a short list of messages in which the oldest is on top and leaves first. activityNb is the
 * number of the next line to write: 1 means an empty feed, and one more than the line count means
 * a full one. write makes room when needed and restarts the shared timer, so fresh messages also
 * prolong the older ones.
 */
#include "club/overlay/feedback.h"
#include "club/overlay/interface_layer.h"
#include "club/overlay/scene_overlay.h"

namespace velmora::club {
namespace {

constexpr double lineLife = 200;

}  // namespace

void activityGo(GameRoot& root, std::string_view text, widgets::FeedIcon icon) {
    interr(root).gameplay.activityBoxx->write(text, icon);
}

ActivityFeed::ActivityFeed(GameRoot& root) : Widget(root) {
    moveTo({area.x, area.y});
    // A line that a new one pushes up slides in from under the feed's lower edge, not over what lies below.
    mask = stage::Rect{-area.x, -area.y, lineWidth + 2 * area.x, area.bottom()};
    for (int number : oneTo(lines_.size())) {
        lines_[number] = &add<widgets::IconLine>("mc_" + std::to_string(number), root, lineWidth);
        lines_[number]->y = lineHeight * (number - 1);
        lines_[number]->visible = false;
    }
}

void ActivityFeed::write(std::string_view text, widgets::FeedIcon icon) {
    if (root().activityNb > lines_.size()) activityNextGo();
    lines_[root().activityNb++]->show(text, icon);
    root().activityTimer = lineLife;
}

void ActivityFeed::run() {
    if (runsOut(root().activityTimer, root().slowmotion)) {
        root().activityTimer = lineLife;
        if (root().activityNb > 1) activityNextGo();
    }
    for (int number : oneTo(lines_.size())) {
        widgets::IconLine& line = *lines_[number];
        stage::ease(line.y, lineHeight * (number - 1), 0.2 * root().slowmotion);
        line.visible = !line.text().empty();
    }
}

// The texts move up one line while the widgets move down by one line height, so nothing seems to
// jump; run then eases the widgets home, which shows as an upward slide.
void ActivityFeed::activityNextGo() {
    root().activityNb = std::max(root().activityNb - 1, 1);
    for (int number : oneTo(lines_.size() - 1)) {
        lines_[number]->show(lines_[number + 1]->text(), lines_[number + 1]->icon());
    }
    lines_[lines_.size()]->show("", widgets::FeedIcon::Bills);
    for (widgets::IconLine* line : lines_) line->y += lineHeight;
}

}  // namespace velmora::club
