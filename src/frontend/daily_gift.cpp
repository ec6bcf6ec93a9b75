#include "frontend/daily_gift.h"

#include <ctime>
#include <utility>

#include "shell/sound.h"
#include "stage/stage.h"
#include "texts/game_texts.h"
#include "texts/upper_case.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using namespace widgets;

/// What each kind of gift adds to the record.
constexpr Numbered<double, DailyGift::giftTot> giftAdd{{150, 250, 350, 450}};
const shell::Key giftVar = key::cash;

/// The lid pops at the second frame of the opening, and the gift comes out at the twentieth: each exactly
/// this take, not one of its variants.
constexpr shell::Sfx lidPops = shell::Sfx::Admiration;
constexpr auto giftShows = static_cast<shell::Sfx>(static_cast<int>(shell::Sfx::Admiration) + 2);
constexpr int lidFlies = 20;
constexpr int giftRisen = 40;
/// From the foot of the box.
constexpr double lidTop = -91;

constexpr Numbered<double, 3> boxLeft{{150, 328.5, 507}};
constexpr double boxTop = 168;

/// The day of the month where the player is, as text.
std::string dayOfMonth(double unixMilliseconds) {
    const auto seconds = static_cast<std::time_t>(unixMilliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    return std::to_string(local.tm_mday);
}

double easeOut(double share) {
    const double left = 1 - std::clamp(share, 0.0, 1.0);
    return 1 - left * left * left;
}

}  // namespace

// A gift box

GiftBox::GiftBox(GameRoot& root, int look)
    : Widget(root, openFrame),
      boxx_(addGroup("boxx")),
      lid_(boxx_.addPicture("gift/lid_" + std::to_string(look), Point{0, lidTop})),
      itemBox_(add<stage::PictureClip>("itemBox",
                                       std::vector<const stage::Picture*>{&root.art.picture("gift/item_1"),
                                                                          &root.art.picture("gift/item_2"),
                                                                          &root.art.picture("gift/item_3"),
                                                                          &root.art.picture("gift/item_4")})),
      glow_(addPicture("gift/glow", Point{71.5, 60})),
      amount_(addText("txx", {-10, 182, 163, 34},
                      style::title.colored(color::gold).aligned(stage::Align::Centre))) {
    // The box stands in front of the glow and the gift, which rise out of it. It shakes about its foot.
    boxx_.moveTo({pickArea.centre().x, pickArea.bottom()});
    boxx_.setIndex(boxx_.addPicture("gift/box_" + std::to_string(look)), 0);
    bringToFront(boxx_);
    setIndex(glow_, 0);
    itemBox_.moveTo({71.5, 120});
    itemBox_.visible = glow_.visible = amount_.visible = false;
}

void GiftBox::setGift(int kind, double amount) {
    itemBox_.gotoAndStop(kind);
    amount_.setNumber(amount, "$ ");
}

bool GiftBox::picks(Point pointer) const {
    const Point local = fromStage(pointer);
    return local.x > pickArea.x && local.x <= pickArea.right() && local.y > pickArea.y &&
           local.y <= pickArea.bottom();
}

void GiftBox::frameScript(int frame) {
    if (frame == 1) stop();
    if (frame == 2) shell::sfxGo(root(), lidPops, 1);
    if (frame == lidFlies) shell::sfxGo(root(), giftShows, 1);
    if (frame == openFrame) stop();
}

void GiftBox::prog() {
    const int at = frame();
    // It shakes until the lid flies off; then the gift rises out of it in a glow.
    boxx_.rotation = at > 1 && at < lidFlies ? 4 * std::sin(at * 1.3) : 0;
    const double flight = at >= lidFlies ? easeOut((at - lidFlies) / 14.0) : 0;
    lid_.y = lidTop - 110 * flight;
    lid_.rotation = -28 * flight;
    lid_.alpha = 1 - flight;
    const double rise = at >= lidFlies ? easeOut((at - lidFlies) / double(giftRisen - lidFlies)) : 0;
    itemBox_.visible = glow_.visible = amount_.visible = at >= lidFlies;
    itemBox_.y = 120 - 92 * rise;
    itemBox_.setScale(0.4 + 0.6 * rise);
    glow_.setScale(0.5 + 0.5 * rise);
    glow_.rotation = at * 2.0;
    amount_.alpha = rise;
}

// The gift

DailyGift::DailyGift(GameRoot& root)
    : Widget(root, 2),
      txx_1_(addText("txx_1", {100, 44, 600, 54},
                     style::title.sized(40).colored(color::gold).aligned(stage::Align::Centre))),
      txx_2_(addText("txx_2", {100, 100, 600, 34}, style::label.aligned(stage::Align::Centre))) {
    // It stands on the same backdrop as every full-screen panel, which hides the page behind.
    setIndex(addPicture("ui/backdrop", stage::stageRect), 0);
    setIndex(addPicture("gift/spotlights", Point{400, 480}), 1);
    addShield();
    for (int box = 1; box <= 3; ++box) {
        boxes_[box] = &add<GiftBox>("mc_" + std::to_string(box), root, box);
        boxes_[box]->moveTo({boxLeft[box], boxTop});
    }
    visible = false;
}

void DailyGift::check() {
    const std::string today = dayOfMonth(root().platform.clock.now());
    std::optional<std::string>& last = userVars().dailyGiftDate;
    if (last == today) return;
    const bool firstCheck = !last.has_value();
    last = today;
    if (!firstCheck) gotoAndStop(2);
}

void DailyGift::frameScript(int frame) {
    stop();
    if (frame != 2) {
        visible = false;
        return;
    }
    gift_ = 0;
    timer_ = payDelay;
    randomizeNb_ = 3;
    gifts_ = {{1, 2, 3}};
    giftTaken_ = {};
    for (GiftBox* box : boxes_) box->gotoAndStop(1);
    const texts::GameTexts& table = root().txx;
    txx_1_.setText(texts::upperCase(table.gift(root().langue, texts::GiftText::Greeting)));
    txx_2_.setText(texts::upperCase(table.gift(root().langue, texts::GiftText::Instruction)));
}

void DailyGift::prog() {
    if (frame() != 2) return;
    visible = true;
    fill();
    pick();
    if (gift_ == 0 || --timer_ > 0) return;
    userVars()[giftVar] += giftAdd[gift_];
    gotoAndStop(1);
}

/// One draw a frame; a kind that is already in a box spends the frame.
void DailyGift::fill() {
    if (randomizeNb_ <= 0) return;
    const int kind = root().random.between(1, giftTot);
    if (giftTaken_[kind]) return;
    giftTaken_[kind] = true;
    gifts_[randomizeNb_] = kind;
    --randomizeNb_;
}

void DailyGift::pick() {
    const Point pointer = root().display.input().pointer();
    for (int box = 1; box <= 3; ++box) {
        boxes_[box]->setGift(gifts_[box], giftAdd[gifts_[box]]);
        if (gift_ == 0 && randomizeNb_ == 0 && root().pressed && boxes_[box]->picks(pointer)) {
            gift_ = gifts_[box];
            boxes_[box]->gotoAndPlay(2);
        }
    }
}

stage::Field DailyGift::field(std::string_view name) {
    if (name != "allVars") return Widget::field(name);
    return stage::Field::record([this](std::string_view wanted) {
        return stage::Lookup(wanted)
            .constant("gift", gift_)
            .constant("timer", timer_)
            .constant("randomizeNb", randomizeNb_)
            .constant("giftTot", giftTot)
            .family("gift_", std::as_const(gifts_))
            .found();
    });
}

}  // namespace velmora::frontend
