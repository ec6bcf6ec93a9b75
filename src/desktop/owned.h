#pragma once

#include <memory>

namespace velmora::desktop {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        Release(object);
    }
};

/// An object of a C library, with the function that lets go of it.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace velmora::desktop
