/*
 * Builds the night street behind the rank map and plays the purchase of the club in it. The
 * animation is driven by its frame number: `frameScript` does what must happen once, on set
 * frames, while `prog` works out the look of the stamp, dust, building and sparkles from the
 * current frame. The facade's level in the user variables is raised midway, and near the end the
 * rank map's guide is moved on.
 */
#include "frontend/street.h"

#include <cmath>
#include <numbers>

#include "frontend/pages.h"
#include "shell/sound.h"
#include "widgets/figure/figure.h"
#include "widgets/page.h"

namespace velmora::frontend {
namespace {

using stage::Point;
using namespace widgets;

/// The pavement under the middle of the player's door, and how large the club stands there.
constexpr Point clubsDoor{292, 360};
constexpr double clubScale = 0.62;
constexpr Point rivalsDoor{680, 360};
constexpr double rivalScale = 0.74;
/// Over the sale sign, in the exterior's own pixels.
constexpr Point saleSign{-58, -250};

constexpr int stampFrames = 6;
constexpr int dustFrames = 32;

constexpr std::array<Point, 5> dustPlaces{{{-200, -30}, {-60, -10}, {90, -20}, {-150, -170}, {40, -200}}};
constexpr std::array<Point, 6> sparklePlaces{
    {{-210, -260}, {-60, -330}, {120, -250}, {-140, -110}, {60, -140}, {200, -60}}};

void addRival(Widget& street) {
    Widget& rival = street.addGroup("rival", rivalsDoor);
    rival.addPicture("street/rival", Point{}, rivalScale);
    // Its doorman, and a man who hopes to get past him.
    auto& doorman = rival.add<Figure>("", street.root().art, Look{Build::Bouncer, 2, 2, 3}, Motion::Stand);
    doorman.moveTo({-62, 8});
    doorman.setScale(0.62);
    auto& hopeful = rival.add<Figure>("", street.root().art, Look{Build::Man, 4, 5, 1}, Motion::Stand);
    hopeful.moveTo({70, 12});
    // `setScale` sets both axes, so the height is put back to leave him mirrored from left to
    // right only.
    hopeful.setScale(-0.6);
    hopeful.scaleY = 0.6;
}

}  // namespace

void addStreet(Widget& subMenu) {
    subMenu.addPicture("street/night", Point{});
    addRival(subMenu);
    // The rank map looks the animation up by this name when the building is bought.
    subMenu.add<PurchaseAnimation>("boxx", subMenu.root());
}

PurchaseAnimation::PurchaseAnimation(GameRoot& root) : Widget(root, frameCount) {
    moveTo(clubsDoor);
    exterior_ = &add<Exterior>("boxx", root);
    exterior_->setScale(clubScale);
    exterior_->showRecord();
    // The places are in the exterior's own pixels, so they shrink with it: -200 across becomes
    // -124.
    for (std::size_t n = 0; n < dust_.size(); ++n)
        dust_[n] = &addPicture("street/dust", dustPlaces[n] * clubScale);
    for (std::size_t n = 0; n < sparkles_.size(); ++n)
        sparkles_[n] = &addPicture("ui/sparkle", sparklePlaces[n] * clubScale, 0.6);
    sold_ = &addPicture("street/sold", saleSign * clubScale, clubScale);
    frameScript(1);
}

void PurchaseAnimation::frameScript(int frame) {
    if (frame == 1) {
        stop();
        sold_->visible = false;
        for (stage::Node* puff : dust_) puff->visible = false;
        for (stage::Node* sparkle : sparkles_) sparkle->visible = false;
    }
    // The level goes up before `showRecord`, which would otherwise show the old facade.
    if (frame == renovatedFrame) {
        userVars()[key::level(shell::Item::Facade)] += 1;
        exterior_->showRecord();
        shell::sfxGo(root(), shell::Sfx::CashCollected);
    }
    // The player may have left the map by now, so each step to the guide is checked. Frame 5 is
    // the map's `Enter` step; the guide's button is disabled during the step before it, and this
    // is what ends that wait.
    if (frame == doneFrame && root().submenuu != nullptr &&
        root().submenuu->frame() == static_cast<int>(SubPage::RankMap)) {
        const auto* menu = static_cast<Holder*>(root().submenuu);
        if (Page* map = menu->page()) {
            if (auto* guide = dynamic_cast<stage::Clip*>(map->child("tuto_1"))) guide->gotoAndStop(5);
        }
    }
    if (frame == frameCount) gotoAndStop(1);
}

void PurchaseAnimation::prog() {
    const int f = frame();
    if (f == 1) return;
    // The stamp comes down hard on the sale sign.
    const double fall = std::max(0.0, 1 - (f - 2) / static_cast<double>(stampFrames));
    sold_->visible = f < renovatedFrame;
    sold_->setScale(clubScale * (1 + 1.6 * fall * fall));
    sold_->alpha = 1 - fall * 0.6;
    // Then the dust flies, the building shakes off its old face and the new one twinkles.
    const double since = f - renovatedFrame;
    for (stage::Node* puff : dust_) {
        puff->visible = since >= 0 && since < dustFrames;
        puff->setScale(clubScale * (0.5 + since / dustFrames));
        puff->alpha = 1 - since / dustFrames;
    }
    const double wobble = since >= 0 ? 0.05 * std::sin(since / 2.2) * std::exp(-since / 10) : 0;
    exterior_->scaleX = clubScale * (1 - wobble);
    exterior_->scaleY = clubScale * (1 + wobble);
    for (std::size_t n = 0; n < sparkles_.size(); ++n) {
        // Each sparkle starts 9 frames after the one before, shines while the phase is between 0
        // and 1, and repeats every 35 frames. The second has phase 0 at frames 43 and 78. Before
        // its start `fmod` keeps the minus sign, which hides it.
        const double phase = std::fmod((since - 4 - 9.0 * static_cast<double>(n)) / 14, 2.5);
        sparkles_[n]->visible = since > 0 && f < doneFrame && phase > 0 && phase < 1;
        sparkles_[n]->setScale(0.7 * std::sin(phase * std::numbers::pi));
        sparkles_[n]->rotation = 90 * phase;
    }
}

}  // namespace velmora::frontend
