#pragma once

#include <cairo.h>

#include <memory>

#include "stage/art.h"

namespace velmora::desktop {

/// A picture's file, parsed. Both members throw `std::runtime_error`, naming the file, if it is broken.
class Svg {
public:
    explicit Svg(const stage::Picture& picture);
    ~Svg();

    const stage::Picture& picture() const { return picture_; }
    /// The size of its file, in bytes, which the memory of the parse goes with.
    std::size_t size() const { return size_; }
    /// In the picture's own coordinates.
    void paint(cairo_t* context) const;

private:
    struct Document;

    const stage::Picture& picture_;
    std::size_t size_ = 0;
    std::unique_ptr<Document> document_;
};

}  // namespace velmora::desktop
