/*
 * Checks what a client sees of the server over HTTPS and plain HTTP: saving and loading records,
 * the time, the promo folder, and starting up. Tests on the fixture share a running server and one
 * HTTPS client, and the helpers percent-encode their values themselves because the client is told
 * to leave paths alone. Refused saves are followed by a load, since a status code alone would not
 * show that the stored record survived.
 */
#include "server/server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/protocol.h"
#include "platform/url.h"
#include "support/files.h"
#include "support/test_server.h"

namespace velmora::server {
namespace {

using nlohmann::json;
using platform::percentEncode;

constexpr const char* savePath = "/prod/vl/save.php?save=1";
constexpr const char* formType = "application/x-www-form-urlencoded";

/// Talks to the server with a client that shows status codes and sends paths exactly as written.
class ServerTest : public ::testing::Test {
protected:
    ServerTest() {
        client.set_ca_cert_path(server.settings().server.caFile);
        client.set_url_encode(false);
    }

    // A request without any response gives 0, which matches no expected code, so a lost connection
    // fails the check.
    static int statusOf(const httplib::Result& result) { return result ? result->status : 0; }
    int save(const std::string& record) {
        return statusOf(client.Post(savePath, "data=" + percentEncode(record), formType));
    }
    httplib::Result load(const std::string& id) {
        return client.Post("/prod/vl/json.php?username=" + percentEncode(id));
    }

    testing::TestServer server;
    httplib::Client client{server.settings().server.httpsUrl};
};

TEST_F(ServerTest, KeepsTheLastRecordOfEachProfileAcrossARestart) {
    const std::string ids[] = {"1001", "a b&c=d+é%", "'; DROP TABLE records; --"};
    // The second round writes over the first, so every load after the restart must give cash 2,
    // never 1.
    for (const int cash : {1, 2}) {
        for (const auto& id : ids) ASSERT_EQ(save(json{{"username", id}, {"cash", cash}}.dump()), 200) << id;
    }
    server.stop();
    server.start();

    for (const auto& id : ids) EXPECT_EQ(json::parse(load(id)->body), (json{{"username", id}, {"cash", 2}}));
    // The last id would match every row if it were pasted into a query as text.
    for (const char* unknown : {"1002", "", "' OR 1=1 --"})
        EXPECT_EQ(statusOf(load(unknown)), 404) << unknown;
}

TEST_F(ServerTest, RefusesBadSavesAndKeepsTheRecordItHas) {
    const std::string good = R"({"username":"7","cash":5})";
    ASSERT_EQ(save(good), 200);

    // Balanced brackets and a good username: only the nesting, 30000 deep, is left as a ground for
    // refusal.
    const std::string deep =
        R"({"username":"7","x":)" + std::string(30000, '[') + std::string(30000, ']') + "}";
    // The null byte travels inside the string, so a reader stopping there would mistake the input
    // for the good record.
    for (const std::string& bad : {std::string(), good + "x", good + '\0' + "x", deep, std::string("[1]"),
                                   std::string(R"("username")"), std::string(R"({"cash":1})"),
                                   std::string(R"({"username":7})"), std::string(R"({"username":""})")}) {
        EXPECT_EQ(save(bad), 400) << bad.substr(0, 40);
    }
    EXPECT_EQ(statusOf(client.Post(savePath, "other=" + percentEncode(good), formType)), 400);

    // The filler alone reaches the limit, so the JSON around it pushes the record over.
    const std::string huge =
        json{{"username", "7"}, {"x", std::string(platform::protocol::maxSaveBytes, 'x')}}.dump();
    EXPECT_EQ(save(huge), 413);
    // One repeated letter compresses to very little; the limit has to count unpacked bytes to
    // refuse this too.
    client.set_compress(true);
    EXPECT_EQ(save(huge), 413);
    client.set_compress(false);

    EXPECT_EQ(load("7")->body, good);
}

TEST_F(ServerTest, TellsTheTimeInMilliseconds) {
    const auto answer = httplib::Client(server.settings().server.httpUrl).Get("/prod/vl/time.php");
    ASSERT_EQ(statusOf(answer), 200);
    const std::chrono::duration<double, std::milli> now = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_NEAR(json::parse(answer->body).at("time").get<double>(), now.count(), 30'000);
}

TEST_F(ServerTest, ServesThePromoFolderAndNothingOutsideIt) {
    server.addPromoFile("28/rabate.txt", "25");
    const auto secret = server.promoDir().parent_path() / "promo-secret/key.txt";
    testing::writeFile(secret, "secret");
    create_symlink(secret, server.promoDir() / "link.txt");

    EXPECT_EQ(client.Get("/prod/orvikApps/28/rabate.txt")->body, "25");
    // The second name decodes to 28/../../server.key; the others try a link, an absolute path, a
    // null byte, folders and an overlong name.
    for (const std::string& name : std::vector<std::string>{
             "../promo-secret/key.txt", "28/%2e%2e/%2e%2e%2fserver.key", "link.txt", secret.string(),
             "28/rabate.txt%00.png", "28", "", std::string(7000, 'a')}) {
        EXPECT_EQ(statusOf(client.Get("/prod/orvikApps/" + name)), 404) << name.substr(0, 40);
    }
}

TEST(ServerStart, FailsForAPortInUseOrABadCertificate) {
    const testing::TempDir data;
    // Port 0 lets the system choose; the first server still holds that port when the second asks
    // for it.
    const Server first({.dataDir = data.path(), .httpPort = 0});
    EXPECT_THROW(Server({.dataDir = data.path(), .httpPort = first.httpPort()}), std::runtime_error);
    EXPECT_THROW(
        Server({.dataDir = data.path(), .httpsPort = 0, .certificate = "none", .privateKey = "none"}),
        std::runtime_error);
}

}  // namespace
}  // namespace velmora::server
