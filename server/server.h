#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace velmora::server {

struct Options {
    std::filesystem::path dataDir;
    std::string bindAddress = "127.0.0.1";
    /// Port 0 takes any free one; without a port that channel stays closed.
    std::optional<int> httpPort;
    std::optional<int> httpsPort;
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
    /// Empty for none.
    std::filesystem::path promoDir;
};

/// The game's web server, which answers on threads of its own for as long as it lives.
class Server {
public:
    /// Throws `std::runtime_error`, naming the cause, if it cannot start.
    explicit Server(const Options& options);
    ~Server();

    /// The ports in use; 0 for a closed channel.
    int httpPort() const;
    int httpsPort() const;

private:
    struct Channels;
    std::unique_ptr<Channels> channels_;
};

}  // namespace velmora::server
