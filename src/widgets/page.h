#pragma once

#include <functional>
#include <memory>

#include "widgets/button.h"

namespace velmora::widgets {

class Holder;

/// Where a page starts, from where it eases to its place.
namespace slide {
inline constexpr stage::Point none{};
inline constexpr stage::Point fromAbove{0, -1000};
inline constexpr stage::Point fromBelow{0, 1000};
inline constexpr stage::Point fromLeft{-1000, 0};
inline constexpr stage::Point fromRight{1000, 0};
}  // namespace slide

/// The life cycle of every menu page, panel and tutorial step: made hidden (the constructor lays it out),
/// set up on its second frame, and from then on shown, eased into place and updated on every frame.
/// Pages are laid out in stage coordinates.
class Page : public Widget {
public:
    Page(GameRoot& root, std::string symbol, stage::Point slideFrom = slide::none);

    /// The button `mc_0`, which the back key presses; null if the page has none.
    Button* backButton() const;

    std::string symbol() const override { return symbol_; }

protected:
    virtual void setUp() {}
    virtual void update() {}

    /// Moves whatever holds this page to another of its positions.
    template <class Position>
    void open(Position position) {
        holder_->gotoAndStop(static_cast<int>(position));
    }

    /// The dialog frame, with its title `title_1` on a ribbon across its top edge.
    void addFrame(const stage::Rect& box, std::string_view title);
    /// `mc_0`, on the top left corner of a frame.
    Button& addBackButton(const stage::Rect& frameBox, Icon icon = Icon::Back);

    /// Where it eases to, and by what share of the way in each frame.
    stage::Point restingPlace;
    double easing = 0.4;

private:
    friend class Holder;

    void frameScript(int frame) final;
    void prog() final;

    std::string symbol_;
    stage::Point slideFrom_;
    /// Kept when the page is dropped, since the rest of that update still runs.
    Clip* holder_ = nullptr;
};

/// Shows one page at a time: at position N, its child `boxx_N`.
class Holder : public Widget {
public:
    /// Null for a position that shows nothing.
    using Factory = std::function<std::unique_ptr<Page>(GameRoot&, int position)>;
    /// A menu turns its page at once; the panel slot only when it is refreshed.
    enum class Turning { AtOnce, OnRefresh };

    Holder(GameRoot& root, Factory factory, Turning turning = Turning::AtOnce);

    /// Builds the page of the current position, unless it stands already.
    void refresh();
    /// The page of the current position, if it has been built.
    Page* page() const { return built_ == frame() ? page_ : nullptr; }
    template <class T>
    T* pageAs() const {
        return dynamic_cast<T*>(page());
    }
    void pressBack() const;

    /// Adds `built`, the position whose page was built last (0 before the first).
    stage::Field field(std::string_view name) override;

protected:
    void frameScript(int frame) override;

private:
    Factory factory_;
    Turning turning_;
    Page* page_ = nullptr;
    int built_ = 0;
};

}  // namespace velmora::widgets
