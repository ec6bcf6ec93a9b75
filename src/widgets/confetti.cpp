/*
 * Throws seven paper pieces once and moves them frame by frame. The constructor gives each piece a
 * named group with a paper clip inside, then hides the widget. prog() does nothing until the clip
 * is at the burst position; from then on it launches each piece whose resett is not 1 and flies
 * every piece on each frame. The state of the flight lives in pieces_, and field() gives out the
 * same values by name.
 */
#include "widgets/confetti.h"

#include "stage/field.h"
#include "stage/shapes.h"

namespace velmora::widgets {
namespace {

constexpr int rest = 1;
constexpr int burst = 2;

std::vector<const stage::Picture*> paperLooks(stage::Art& art) {
    std::vector<const stage::Picture*> looks;
    for (int look = 1; look <= Confetti::looks; ++look)
        looks.push_back(&art.picture("front/confetti_" + std::to_string(look)));
    return looks;
}

}  // namespace

Confetti::Confetti(GameRoot& root, Variant variant) : Widget(root, burst), variant_(variant) {
    for (int number = 1; number <= pieceCount; ++number) {
        Piece& piece = this->piece(number);
        piece.clip = &addGroup("c_" + std::to_string(number));
        piece.paper = &piece.clip->add<stage::PictureClip>("boxx", paperLooks(root.art));
    }
    frameScript(rest);
}

std::string Confetti::symbol() const {
    return variant_ == Variant::Upward ? "confettiMc_2_155" : "confettiMc_2copy_300";
}

void Confetti::frameScript(int frame) {
    stop();
    if (frame == rest) visible = false;
}

void Confetti::prog() {
    // Moving here again while the burst is under way changes nothing: each piece is launched once.
    if (frame() != burst) return;
    visible = true;
    for (Piece& piece : pieces_) {
        // The default resett is NaN, which equals nothing, so this test launches a fresh piece as
        // well as one set to 2.
        if (!(piece.resett == 1)) launch(piece);
        fly(piece);
    }
}

void Confetti::launch(Piece& piece) {
    // Each piece takes seven draws, in the same order for both variants. Reordering them changes
    // the burst that a given random sequence gives.
    shell::Random& random = random_ != nullptr ? *random_ : root().random;
    piece.resett = 1;
    piece.clip->x = random.next() * 50 - 50;
    piece.clip->y = random.next() * 50 - 50;
    piece.clip->setScale(random.next() * 0.6 + 0.2);
    if (variant_ == Variant::Upward) {
        piece.speedX = random.next() * 60 - 30;
        piece.speedY = -(random.next() * 40 + 20);
    } else {
        piece.speedX = random.next() * 60;
        piece.speedY = random.next() * 20 - 10;
    }
    piece.speedR = random.next() * 20 - 10;
    piece.scaleStade = 1;
    piece.paper->gotoAndStop(random.between(1, looks));
}

void Confetti::fly(Piece& piece) const {
    // The sideways spray runs in club time; the upward throw in frames.
    const double step = variant_ == Variant::Sideways ? root().slowmotion : 1;
    stage::Clip& clip = *piece.clip;
    clip.x += piece.speedX * step;
    clip.y += piece.speedY * step;
    clip.rotation += piece.speedR * step;

    piece.speedX *= 0.9;
    // The steps run in order on one value, so a rise can become a fall within a frame: -0.55
    // decays to -0.4675, is set to 1 and ends as 1.15. Without the jump to 1, a speed from -0.5 up
    // to 1 would match no rule and the piece would drift.
    if (piece.speedY < -0.5) piece.speedY *= 0.85;
    if (piece.speedY >= -0.5 && piece.speedY < 1) piece.speedY = 1;
    if (piece.speedY >= 1) piece.speedY *= 1.15;
    // Smaller pieces fall more slowly: the limit is 4 at scale 0.2 and 16 at 0.8.
    piece.speedY = std::min(piece.speedY, 20 * clip.scaleX);

    // The paper turns over: its width shrinks through nothing to a mirror image, and back.
    double& width = piece.paper->scaleX;
    if (piece.scaleStade == 1) {
        if (width > -1)
            width -= 0.1 * step;
        else
            piece.scaleStade = 2;
    } else {
        if (width < 1)
            width += 0.1 * step;
        else
            piece.scaleStade = 1;
    }
}

stage::Field Confetti::field(std::string_view name) {
    const std::optional<int> number = numberAfter("c_", name);
    // piece() indexes without a check, so the range is tested first; c_0 and c_8 go on to
    // Widget::field. The record refers to the piece in place and must not outlive this widget.
    if (number && *number >= 1 && *number <= pieceCount) {
        Piece& piece = this->piece(*number);
        return stage::Field::record([&piece](std::string_view wanted) {
            return stage::Lookup(wanted)("resett", piece.resett)("speedX", piece.speedX)(
                       "speedY", piece.speedY)("speedR", piece.speedR)("scaleStade", piece.scaleStade)
                .orElse(piece.clip->field(wanted));
        });
    }
    return Widget::field(name);
}

}  // namespace velmora::widgets
