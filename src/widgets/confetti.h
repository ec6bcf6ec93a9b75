#pragma once

#include <array>

#include "widgets/widget.h"

namespace velmora::widgets {

/// Seven paper pieces thrown out once, for a rise in the ranking or an achievement. At position 1 the clip
/// rests hidden; its owner moves it to position 2 to burst it. The pieces fall out of view and the burst ends
/// when the owner takes the clip off the display.
class Confetti : public Widget {
public:
    /// Upward throws its pieces up and to both sides; Sideways sprays them to the right, in club time.
    enum class Variant { Upward, Sideways };

    struct Piece {
        /// Unset (not a number) or 2: launch it on the next frame.
        double resett = notANumber;
        double speedX = 0;
        double speedY = 0;
        double speedR = 0;
        /// 1 while the paper's flip shrinks, 2 while it grows.
        double scaleStade = 1;
        stage::Clip* clip = nullptr;
        /// The paper itself, whose frame is one of three looks and whose width flips.
        stage::Clip* paper = nullptr;
    };
    static constexpr int pieceCount = 7;
    static constexpr int looks = 3;

    Confetti(GameRoot& root, Variant variant);

    /// Throws by this chance instead of the game's, so that a burst over the club leaves the game's own
    /// draws as they would have been.
    void drawFrom(shell::Random& random) { random_ = &random; }

    std::string symbol() const override;
    stage::Field field(std::string_view name) override;

    const Piece& piece(int number) const { return pieces_[static_cast<std::size_t>(number - 1)]; }
    Piece& piece(int number) { return pieces_[static_cast<std::size_t>(number - 1)]; }

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    void launch(Piece& piece);
    void fly(Piece& piece) const;

    Variant variant_;
    shell::Random* random_ = nullptr;
    std::array<Piece, pieceCount> pieces_{};
};

}  // namespace velmora::widgets
