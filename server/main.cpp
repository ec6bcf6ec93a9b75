/*
 * Runs the server as a command-line program: it reads the options, opens the ports asked for,
 * tells where it listens, and sleeps until SIGINT or SIGTERM. The server works on threads of its
 * own, so the main thread has only the signal to wait for. Leaving the wait destroys the server,
 * which closes its ports before the program ends.
 */
#include <fmt/format.h>
#include <CLI/CLI.hpp>
#include <csignal>

#include "server/server.h"

namespace {

using velmora::server::Options;
using velmora::server::Server;

void describeOptions(CLI::App& app, Options& options) {
    const CLI::Range port(0, 65535);
    app.add_option("--data", options.dataDir, "Folder of the saved games")->required();
    app.add_option("--bind", options.bindAddress, "Address to listen on")->capture_default_str();
    app.add_option("--http", options.httpPort, "Port for plain HTTP (0: any free one)")->check(port);
    // Neither port is required here, as one is enough; that at least one is given is checked
    // before serving. HTTPS without both a certificate and a key is refused while parsing.
    auto* https =
        app.add_option("--https", options.httpsPort, "Port for HTTPS (0: any free one)")->check(port);
    https->needs(
        app.add_option("--cert", options.certificate, "Certificate (PEM)")->check(CLI::ExistingFile));
    https->needs(app.add_option("--key", options.privateKey, "Private key (PEM)")->check(CLI::ExistingFile));
    app.add_option("--promo", options.promoDir, "Folder of the promo material")
        ->check(CLI::ExistingDirectory);
}

void serveUntilStopped(const Options& options) {
    // Tests whether a port was given and not its value, so port 0 counts as given.
    if (!options.httpPort && !options.httpsPort) throw std::runtime_error("give --http, --https or both");

    // Blocked before any thread starts, so that these signals reach nothing but the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const Server server(options);
    // The server is asked for the port, because with 0 the option does not tell which one was
    // chosen.
    if (options.httpPort) fmt::print("listening on http://{}:{}\n", options.bindAddress, server.httpPort());
    if (options.httpsPort)
        fmt::print("listening on https://{}:{}\n", options.bindAddress, server.httpsPort());
    // Output to a pipe or a file is buffered, and the wait below could hold these lines back for
    // as long as the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Velmora's server: cloud saves, the time and the promo material.");
    Options options;
    describeOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    serveUntilStopped(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "velmora-server: %s\n", error.what());
    return EXIT_FAILURE;
}
