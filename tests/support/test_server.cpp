/*
 * Runs the real server inside the test process and offers helpers that wait for answers. The
 * constructor makes the certificate before start passes its path to the server, and builds the
 * addresses after it, because the ports are known only then.
 */
#include "support/test_server.h"

#include <fmt/format.h>
#include <cstdlib>
#include <thread>

#include "server/server.h"
#include "support/files.h"

namespace velmora::testing {

TestServer::TestServer() {
    const auto script = sourceDir() / "tools/make_certificate.sh";
    if (std::system(fmt::format("'{}' '{}'", script.string(), folder_.path().string()).c_str()) != 0) {
        throw std::runtime_error("cannot make a certificate");
    }
    create_directories(promoDir());
    start();
    settings_.server = {.httpsUrl = fmt::format("https://localhost:{}", httpsPort_),
                        .httpUrl = fmt::format("http://localhost:{}", httpPort_),
                        .promoUrl = fmt::format("http://localhost:{}", httpPort_),
                        .caFile = folder_.path() / "server.pem"};
}

TestServer::~TestServer() = default;

void TestServer::addPromoFile(const std::string& name, const std::string& content) const {
    writeFile(promoDir() / name, content);
}

void TestServer::stop() {
    // Only the server goes; the folder with its data and certificate stays for the next start.
    server_.reset();
}

void TestServer::start() {
    server_ = std::make_unique<server::Server>(server::Options{.dataDir = folder_.path() / "data",
                                                               .httpPort = httpPort_,
                                                               .httpsPort = httpsPort_,
                                                               .certificate = folder_.path() / "server.pem",
                                                               .privateKey = folder_.path() / "server.key",
                                                               .promoDir = promoDir()});
    // The first start passes 0 and takes the ports that the server reports. Later starts pass
    // those numbers again, so the addresses in settings_ still hold.
    httpPort_ = server_->httpPort();
    httpsPort_ = server_->httpsPort();
}

void settle(platform::Http& http) {
    for (http.poll(); http.busy(); http.poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::optional<std::string> fetch(platform::Http& http, platform::HttpRequest request) {
    std::optional<std::string> answer;
    // The callback writes to a local variable, so settle has to finish before fetch returns. If it
    // is not called, the caller gets nullopt.
    request.onDone = [&answer](std::optional<std::string> body) { answer = std::move(body); };
    const auto transfer = http.send(std::move(request));
    settle(http);
    return answer;
}

}  // namespace velmora::testing
