/*
 * Opens the ports that the options ask for and runs a listener on a thread for each, all over one
 * record database. Every listener gets its routes before its port is bound and its thread started.
 * Binding happens in the constructing thread, so a port that cannot be had is reported as an
 * exception from the server's constructor. Destruction stops and joins the listeners before the
 * database closes.
 */
#include "server/server.h"

#include <fmt/format.h>
#include <httplib.h>
#include <atomic>
#include <thread>

#include "server/record_database.h"
#include "server/routes.h"

namespace velmora::server {
namespace {

/// Lets a restarted server have its port back at once. The library's own choice would also let two servers
/// share a port unnoticed.
void allowRebinding(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

int bindPort(httplib::Server& listener, const std::string& address, int port) {
    // Set before binding, as the library applies it to the socket while creating it.
    listener.set_socket_options(&allowRebinding);
    if (port == 0) {
        // A failure yields no positive port and falls through to the throw below.
        if (const int chosen = listener.bind_to_any_port(address); chosen > 0) return chosen;
    } else if (listener.bind_to_port(address, port)) {
        return port;
    }
    throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, port));
}

/// One port and the thread that listens on it.
class Channel {
public:
    // The members are initialized in the order of their declaration: the port is bound and the
    // flag set before the thread starts, which uses both the listener and the flag.
    Channel(std::unique_ptr<httplib::Server> listener, const std::string& address, int port)
        : listener_(std::move(listener)), port_(bindPort(*listener_, address, port)), thread_([this] {
              listener_->listen_after_bind();
              ended_ = true;
          }) {}
    ~Channel() {
        // A listener that is not running yet would miss the stop.
        while (!listener_->is_running() && !ended_) std::this_thread::yield();
        // The thread is declared last and so destroyed first; its destructor joins, and the
        // listener is still there until it has ended.
        listener_->stop();
    }

    int port() const { return port_; }

private:
    std::unique_ptr<httplib::Server> listener_;
    int port_;
    // Set when listening is over for whatever reason, so that the destructor does not wait forever
    // for a listener that never ran.
    std::atomic<bool> ended_ = false;
    std::jthread thread_;
};

std::unique_ptr<httplib::Server> secureListener(const Options& options) {
    auto listener =
        std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str());
    // Validity is tested first, so the context is not asked for when the listener could not be set
    // up. The second test is whether the key belongs to the certificate.
    if (!listener->is_valid() || SSL_CTX_check_private_key(listener->ssl_context()) != 1) {
        throw std::runtime_error(fmt::format("cannot use the certificate {} with the key {}",
                                             options.certificate.string(), options.privateKey.string()));
    }
    SSL_CTX_set_min_proto_version(listener->ssl_context(), TLS1_2_VERSION);
    return listener;
}

}  // namespace

struct Server::Channels {
    explicit Channels(const Options& options) : records(options.dataDir) {
        // The routes need a canonical folder to compare files with. A folder that does not exist
        // throws here, and an empty path stays empty.
        const auto promoDir = options.promoDir.empty() ? options.promoDir : canonical(options.promoDir);
        const auto open = [&](std::unique_ptr<httplib::Server> listener, int port) {
            addRoutes(*listener, records, promoDir);
            return std::make_unique<Channel>(std::move(listener), options.bindAddress, port);
        };
        if (options.httpsPort) https = open(secureListener(options), *options.httpsPort);
        // If this port cannot be bound, the HTTPS channel opened before it is stopped again as the
        // constructor unwinds.
        if (options.httpPort) http = open(std::make_unique<httplib::Server>(), *options.httpPort);
    }

    // Declared before the channels, so that it is destroyed after their threads have ended.
    RecordDatabase records;
    std::unique_ptr<Channel> http;
    std::unique_ptr<Channel> https;
};

Server::Server(const Options& options) : channels_(std::make_unique<Channels>(options)) {}

// Defined here because Channels has to be a complete type where it is deleted.
Server::~Server() = default;

// The port really bound, or 0 if plain HTTP was not asked for.
int Server::httpPort() const {
    return channels_->http ? channels_->http->port() : 0;
}

int Server::httpsPort() const {
    return channels_->https ? channels_->https->port() : 0;
}

}  // namespace velmora::server
