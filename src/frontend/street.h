#pragma once

#include "widgets/exterior.h"

namespace velmora::frontend {

/// The street that the rank map looks at: the town at night, the leading club across the way and, in the
/// purchase animation `boxx`, the player's club.
void addStreet(widgets::Widget& subMenu);

/// Rests on its first frame until the rank map plays it, when the building is paid for: the sale is stamped,
/// the dust flies and the bought club stands there. It rests again when it has played to its end.
class PurchaseAnimation : public widgets::Widget {
public:
    static constexpr int renovatedFrame = 30;
    static constexpr int doneFrame = 121;
    static constexpr int frameCount = 130;

    explicit PurchaseAnimation(GameRoot& root);
    std::string symbol() const override { return "Symbol311_94"; }

    widgets::Exterior& exterior() const { return *exterior_; }

protected:
    void frameScript(int frame) override;
    void prog() override;

private:
    widgets::Exterior* exterior_ = nullptr;
    stage::Node* sold_ = nullptr;
    std::array<stage::Node*, 5> dust_{};
    std::array<stage::Node*, 6> sparkles_{};
};

}  // namespace velmora::frontend
