#include <dlfcn.h>

#include <initializer_list>

// The leak checker looks at the heap after Mesa's driver has been unloaded, when it can no longer tell the
// driver's own caches from ours. Kept loaded, the driver is named in their stacks, and tests/leaks.supp can
// set them aside.
namespace {

[[maybe_unused]] const bool mesaKeptLoaded = [] {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE);
    return true;
}();

}  // namespace
