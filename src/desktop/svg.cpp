/*
 * Parses a picture's SVG with librsvg and paints it through cairo, throwing an error that names
 * the file when either step fails. The parse is made once in the constructor and reused by each
 * paint. The picture is held by reference, so it must outlive the Svg.
 */
#include "desktop/svg.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

#include "desktop/owned.h"

namespace velmora::desktop {
namespace {

[[noreturn]] void throwBroken(const stage::Picture& picture, GError* error) {
    const Owned<GError, g_error_free> owned(error);
    // A view into the error's message, which stays valid because the error is freed only after the
    // exception's text is built.
    const std::string_view reason = error != nullptr ? error->message : "it cannot be drawn";
    throw std::runtime_error(fmt::format("the picture {} is broken: {}", picture.file.string(),
                                         reason.substr(0, reason.find('\n'))));
}

}  // namespace

struct Svg::Document {
    Owned<RsvgHandle, g_object_unref> handle;
};

Svg::Svg(const stage::Picture& picture) : picture_(picture), document_(std::make_unique<Document>()) {
    const std::string source = picture.source();
    size_ = source.size();
    GError* error = nullptr;
    document_->handle.reset(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(source.data()), source.size(), &error));
    if (!document_->handle) throwBroken(picture, error);
}

// Defined here because Document is incomplete in the header, where unique_ptr could not delete it.
Svg::~Svg() = default;

void Svg::paint(cairo_t* context) const {
    const stage::Rect& box = picture_.bounds;
    const RsvgRectangle viewport{box.x, box.y, box.width, box.height};
    GError* error = nullptr;
    if (rsvg_handle_render_document(document_->handle.get(), context, &viewport, &error) == FALSE)
        throwBroken(picture_, error);
}

}  // namespace velmora::desktop
