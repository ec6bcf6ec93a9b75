#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::platform {

struct HttpRequest {
    std::string url;
    /// Makes the request a POST with this URL-encoded form, which may be empty, as its body.
    std::optional<std::string> form;
    std::size_t maxBytes = std::size_t{1} << 20;
    int timeoutSeconds = 15;
    /// A GET follows redirects unless told not to, which keeps it on the server that it was sent to.
    bool followRedirects = true;

    /// The body of a 2xx answer, or nothing for any failure.
    std::function<void(std::optional<std::string> body)> onDone;
    /// If set, an answer with a status outside 2xx comes here with its status in place of `onDone`: a
    /// server that says it has nothing is not one that could not be reached.
    std::function<void(int status)> onRefused;
    /// If set, takes the body piece by piece in place of `onDone`, with its whole size (0 if unknown).
    std::function<void(std::string_view piece, std::size_t total)> onData;
};

/// A request under way. Destroying it abandons the request, whose handlers are then never called.
class Transfer {
public:
    virtual ~Transfer() = default;
};

/// Only http and https addresses are followed. No call waits for the network.
class Http {
public:
    virtual ~Http() = default;

    [[nodiscard]] virtual std::unique_ptr<Transfer> send(HttpRequest request) = 0;
    /// Calls the handlers of whatever has arrived; run between frames.
    virtual void poll() = 0;
    virtual bool busy() const = 0;
};

}  // namespace velmora::platform
