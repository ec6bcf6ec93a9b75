/*
 * Runs the HTTP client against a local test server, including its refusals and failures. A request
 * is sent, the client is then polled until it is idle, and the outcome arrives through the
 * request's handlers; fetch() wraps this up and returns the body, or nothing on failure. The
 * returned Transfer owns the request: while it is held the request goes on, and letting go of it
 * cancels the request without an answer.
 */
#include "desktop/curl_http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <vector>

#include "desktop/file_descriptor.h"
#include "support/test_server.h"

namespace velmora::desktop {
namespace {

using testing::fetch;

class CurlHttpTest : public ::testing::Test {
protected:
    CurlHttpTest() { server.addPromoFile("film", film); }

    // Members are built in this order: the client and the address both ask the server for its
    // settings, so the server has to come before them. The film is 300,003 bytes long, and its
    // different ending shows up a body that was cut short.
    const std::string film = std::string(300'000, 'f') + "end";
    testing::TestServer server;
    CurlHttp http{server.settings()};
    std::string filmUrl = server.settings().server.httpsUrl + "/prod/orvikApps/film";
};

TEST_F(CurlHttpTest, TrustsOnlyACertificateItWasGiven) {
    EXPECT_EQ(fetch(http, {.url = filmUrl}), film);

    const testing::TestServer stranger;
    // The first settings name no certificate and the second name that of another server; neither
    // may be enough to fetch the film.
    for (const platform::Settings& settings : {platform::Settings{}, stranger.settings()}) {
        CurlHttp wary(settings);
        EXPECT_EQ(fetch(wary, {.url = filmUrl}), std::nullopt);
    }
}

TEST_F(CurlHttpTest, EveryFailureIsAnAnswerWithoutABody) {
    EXPECT_EQ(fetch(http, {.url = filmUrl, .maxBytes = film.size() - 1}), std::nullopt);
    EXPECT_EQ(fetch(http, {.url = filmUrl + "-absent"}), std::nullopt);
    // The file does exist on the disk, so only the refusal of the file scheme can make this fail.
    EXPECT_EQ(fetch(http, {.url = "file://" + (server.promoDir() / "film").string()}), std::nullopt);
    // Stopped last, since the requests above must fail for their own reasons.
    server.stop();
    EXPECT_EQ(fetch(http, {.url = filmUrl}), std::nullopt);
}

/// Asked for, the status of a refusal comes in place of the answer without a body; a server that cannot be
/// reached has none to tell.
TEST_F(CurlHttpTest, TellsTheStatusOfARefusalWhenAskedAndOfNothingElse) {
    std::vector<std::string> outcomes;
    const auto send = [&](const std::string& url) {
        // Has to stay in scope until settle() returns, because dropping it would abandon the
        // request and no handler would be called.
        const auto transfer =
            http.send({.url = url,
                       .onDone = [&](const auto& body) { outcomes.push_back(body ? "body" : "nothing"); },
                       .onRefused = [&](int status) { outcomes.push_back(std::to_string(status)); }});
        testing::settle(http);
    };
    send(filmUrl);
    send(filmUrl + "-absent");
    server.stop();
    send(filmUrl);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"body", "404", "nothing"}));
}

TEST_F(CurlHttpTest, StreamsABodyInPieces) {
    std::string received;
    const auto collect = [&](std::string_view piece, std::size_t total) {
        received += piece;
        EXPECT_EQ(total, film.size());
    };
    // With onData the body goes to the pieces alone, so a success ends with an empty body, which
    // is not the same as none. Each piece comes with the full size of the film as its total.
    EXPECT_EQ(fetch(http, {.url = filmUrl, .onData = collect}), "");
    EXPECT_EQ(received, film);
}

TEST_F(CurlHttpTest, AHandlerMayReplaceItsOwnRequestAndAnAbandonedOneStaysSilent) {
    auto abandoned = http.send({.url = filmUrl, .onDone = [](auto) { ADD_FAILURE(); }});
    abandoned.reset();
    EXPECT_FALSE(http.busy());

    std::unique_ptr<platform::Transfer> transfer;
    int answers = 0;
    std::function<void(std::optional<std::string>)> next = [&](const auto& body) {
        EXPECT_EQ(body, film);
        // The assignment destroys the transfer whose handler is running at that moment, which the
        // client must survive. Two replacements are made, and the third answer sends nothing more,
        // so settle() can finish.
        if (++answers < 3) transfer = http.send({.url = filmUrl, .onDone = next});
    };
    transfer = http.send({.url = filmUrl, .onDone = next});
    testing::settle(http);
    EXPECT_EQ(answers, 3);
}

TEST(CurlHttp, GivesUpOnASilentServerWithoutEverWaitingForIt) {
    const FileDescriptor silent(socket(AF_INET, SOCK_STREAM, 0));
    // No port is given, so the system picks a free one, which getsockname() reads back. Nobody
    // accepts on this socket, but the system still completes the connection, so the client gets
    // through and then hears nothing.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(silent.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(silent.get(), 1), 0);
    getsockname(silent.get(), reinterpret_cast<sockaddr*>(&address), &size);

    CurlHttp http({});
    bool failed = false;
    const auto transfer = http.send({.url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)),
                                     .timeoutSeconds = 2,
                                     .onDone = [&](const auto& body) { failed = !body; }});
    // Ten polls must return at once and leave the request under way. If one of them waited for the
    // server, the two seconds would run out and busy() would be false.
    for (int frame = 0; frame < 10; ++frame) http.poll();
    EXPECT_TRUE(http.busy());
    testing::settle(http);
    EXPECT_TRUE(failed);
}

}  // namespace
}  // namespace velmora::desktop
