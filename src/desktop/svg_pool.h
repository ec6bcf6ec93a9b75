#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "desktop/svg.h"

namespace velmora::desktop {

/// Parsed pictures that threads lend one another. A parse paints on one thread at a time, so each is held by
/// whoever took it until it is given back; those given back are kept, the latest first, within a budget.
class SvgPool {
public:
    /// `budget` bounds the size of the files behind the parses kept, which their memory goes with.
    explicit SvgPool(std::size_t budget) : budget_(budget) {}

    /// A parse of `picture` that nobody else holds: one kept, or else a new one. Throws as `Svg` does.
    std::unique_ptr<Svg> take(const stage::Picture& picture);
    void giveBack(std::unique_ptr<Svg> svg);
    /// What `use` returns for a parse of `picture` that it holds meanwhile; the parse is given back after,
    /// unless `use` throws.
    template <class Use>
    decltype(auto) lend(const stage::Picture& picture, Use&& use) {
        std::unique_ptr<Svg> svg = take(picture);
        if constexpr (std::is_void_v<std::invoke_result_t<Use, const Svg&>>) {
            std::forward<Use>(use)(std::as_const(*svg));
            giveBack(std::move(svg));
        } else {
            auto result = std::forward<Use>(use)(std::as_const(*svg));
            giveBack(std::move(svg));
            return result;
        }
    }
    /// Whether a parse of `picture` is kept, for whoever takes it next.
    bool holds(const stage::Picture& picture) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::size_t budget_;
    std::size_t kept_ = 0;
    /// The latest given back at the front.
    std::list<std::unique_ptr<Svg>> idle_;
};

}  // namespace velmora::desktop
