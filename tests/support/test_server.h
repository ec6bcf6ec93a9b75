#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/http.h"
#include "platform/settings.h"
#include "support/paths.h"

namespace velmora::server {
class Server;
}

namespace velmora::testing {

/// The real server on two free loopback ports, with a new certificate, no records and an empty promo folder.
class TestServer {
public:
    TestServer();
    ~TestServer();

    /// Settings that lead to this server and trust its certificate.
    const platform::Settings& settings() const { return settings_; }
    std::filesystem::path promoDir() const { return folder_.path() / "promo"; }
    /// Adds a file to the promo folder, such as "28/rabate.txt".
    void addPromoFile(const std::string& name, const std::string& content) const;

    void stop();
    /// Starts again with the same records and ports.
    void start();

private:
    TempDir folder_;
    platform::Settings settings_;
    int httpPort_ = 0;
    int httpsPort_ = 0;
    std::unique_ptr<server::Server> server_;
};

/// Polls until no request is under way.
void settle(platform::Http& http);
/// Sends a request and waits for its outcome.
std::optional<std::string> fetch(platform::Http& http, platform::HttpRequest request);

}  // namespace velmora::testing
