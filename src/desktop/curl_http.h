#pragma once

#include <filesystem>
#include <memory>

#include "platform/http.h"
#include "platform/settings.h"

namespace velmora::desktop {

/// HTTP and HTTPS through libcurl, which is not started before the first request. Certificates are verified.
/// A request's time-out limits all of it, or only a silence if its body is taken piece by piece; such a
/// request ends with `onDone` too, with an empty body for success.
class CurlHttp final : public platform::Http {
public:
    explicit CurlHttp(const platform::Settings& settings);
    ~CurlHttp() override;

    std::unique_ptr<platform::Transfer> send(platform::HttpRequest request) override;
    void poll() override;
    bool busy() const override;

    /// Sleeps until the network has something for `poll`, or for at most this long.
    void wait(int milliseconds);

private:
    class Client;

    std::filesystem::path caFile_;
    std::unique_ptr<Client> client_;
};

}  // namespace velmora::desktop
