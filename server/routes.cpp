/*
 * Answers the requests of the game's cloud: saving and loading a record, telling the time and
 * handing out promo files. A request first passes a screen that turns away unknown methods and
 * posts, then reaches its route, which either fills the response or refuses with a status and a
 * JSON reason. Saves and loads share the record database, which does its own locking, so the
 * handlers keep no state. An exception thrown by a handler ends in one place, as a logged message
 * and a plain 500.
 */
#include "server/routes.h"

#include <fmt/format.h>
#include <httplib.h>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/json.h"
#include "platform/protocol.h"
#include "server/record_database.h"

namespace velmora::server {
namespace {

namespace fs = std::filesystem;
namespace protocol = platform::protocol;
using httplib::ContentReader;
using httplib::Request;
using httplib::Response;
using nlohmann::json;

enum Status { BadRequest = 400, NotFound = 404, TooLarge = 413, InternalError = 500 };

constexpr const char* jsonType = "application/json";

// Returns nothing, so a handler can refuse and leave in one statement. The body looks like
// {"error":"no such file"}.
void refuse(Response& response, Status status, const char* reason) {
    response.status = status;
    response.set_content(json{{"error", reason}}.dump(), jsonType);
}

/// The profile id inside a record's text; empty if the text is no record or names nobody.
std::string profileOf(const std::string& text) {
    const json record = platform::parseUntrusted(text);
    const auto id = record.find(protocol::profileKey);
    // A find on JSON that is no object also yields the end, so an array, a number and an object
    // without the key all give an empty id, as does an id that is not a string.
    return id != record.end() && id->is_string() ? id->get<std::string>() : std::string();
}

void save(RecordDatabase& records, const Request& request, Response& response, const ContentReader& read) {
    const bool hasBody = request.has_header("Content-Length") || request.has_header("Transfer-Encoding");
    // A multipart body is not the URL-encoded text that is parsed further down.
    if (!hasBody || request.is_multipart_form_data()) {
        return refuse(response, BadRequest, "expected a URL-encoded form");
    }

    // Counted here too, because a chunked or compressed body does not announce its true size.
    std::string body;
    const bool whole = read([&body](const char* data, std::size_t size) {
        body.append(data, size);
        // Returning false stops the reading, so the body passes the limit by one chunk at most. A
        // body of exactly the limit is accepted.
        return body.size() <= protocol::maxSaveBytes;
    });
    // Comes before the check for a whole body, since a reading stopped for its size is not whole
    // either and would be reported as incomplete. The library sets the status itself when the
    // announced length is over the limit.
    if (response.status == TooLarge || body.size() > protocol::maxSaveBytes) {
        return refuse(response, TooLarge, "the record is too large");
    }
    if (!whole) return refuse(response, BadRequest, "the body is incomplete");

    httplib::Params form;
    httplib::detail::parse_query_text(body, form);
    const auto record = form.find(protocol::recordField);
    // A missing field is treated like a record that names nobody, so both get the same answer.
    const std::string profileId = record == form.end() ? std::string() : profileOf(record->second);
    if (profileId.empty()) return refuse(response, BadRequest, "expected a JSON object with a username");

    // Files the text as it was sent, not the parsed JSON written out again, and a load returns it
    // unchanged.
    records.file(profileId, record->second);
    response.set_content(json{{"saved", true}}.dump(), jsonType);
}

void load(RecordDatabase& records, const Request& request, Response& response) {
    // The body is left unread, so the id comes from the URL's query. A missing one reads as empty,
    // and as no save is filed under an empty id, the answer is 404.
    const auto record = records.find(request.get_param_value(protocol::profileKey));
    if (!record) return refuse(response, NotFound, "no record is filed for this profile");
    response.set_content(*record, jsonType);
}

void tellTime(const Request& /*request*/, Response& response) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // A time kept by a cache on the way would be wrong when it is used again.
    response.set_header("Cache-Control", "no-store");
    response.set_content(json{{protocol::timeKey, milliseconds}}.dump(), jsonType);
}

/// The file that a name leads to once every ".." and link is followed, if that is still inside the folder.
std::optional<fs::path> fileInside(const fs::path& folder, std::string_view name) {
    // Without a folder the name would be looked up from the working directory. A zero byte would
    // end the name early for the system, which would then open another file than the one checked.
    if (folder.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    std::error_code error;
    // Fails for a file that does not exist, so that case ends here too. A name that is an absolute
    // path replaces the folder in the join, which the comparison below catches.
    fs::path file = fs::canonical(folder / name, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // Compares whole path components: with the folder /srv/promo, the file /srv/promo/a.png passes
    // and /srv/promo-old/a.png does not. This needs the folder to be canonical as well.
    if (std::ranges::mismatch(folder, file).in1 != folder.end()) return std::nullopt;
    return file;
}

const char* contentTypeOf(const fs::path& file) {
    constexpr std::pair<const char*, const char*> types[] = {{".txt", "text/plain; charset=utf-8"},
                                                             {".png", "image/png"},
                                                             {".jpg", "image/jpeg"},
                                                             {".gif", "image/gif"},
                                                             {".html", "text/html; charset=utf-8"},
                                                             {".mp4", "video/mp4"},
                                                             {".webm", "video/webm"}};
    for (const auto& [extension, type] : types) {
        // Only the last extension counts, and its case matters: "a.PNG" goes out as plain bytes.
        if (file.extension() == extension) return type;
    }
    return "application/octet-stream";
}

void servePromo(const fs::path& folder, const Request& request, Response& response) {
    const std::string_view prefix = protocol::promoPath;
    // The route matches only paths that begin with the prefix, so the cut is never past the end.
    const auto file = fileInside(folder, std::string_view(request.path).substr(prefix.size()));
    // An empty path does not open, so a name that was turned down and a file that cannot be read
    // get the same 404. Past that check the file is known to have a value.
    std::ifstream stream(file.value_or(fs::path()), std::ios::binary);
    if (!stream) return refuse(response, NotFound, "no such file");
    std::ostringstream content;
    content << stream.rdbuf();
    response.set_content(std::move(content).str(), contentTypeOf(*file));
}

/// Turns away what no route wants before the library reads a body of unknown size into memory for it.
httplib::Server::HandlerResponse screen(const Request& request, Response& response) {
    const bool knownPost = request.method == "POST" &&
                           (request.path == protocol::savePath || request.path == protocol::loadPath);
    // Unhandled lets the library go on to the routes, where a GET for an unknown path still finds
    // nothing. A PUT, or a POST to another path, is answered here.
    if (knownPost || request.method == "GET" || request.method == "HEAD") {
        return httplib::Server::HandlerResponse::Unhandled;
    }
    refuse(response, NotFound, "no such request");
    return httplib::Server::HandlerResponse::Handled;
}

void reportFailure(const Request& /*request*/, Response& response, const std::exception_ptr& failure) {
    // The exception comes as a pointer, and throwing it again is the way to its message. The
    // message goes to the error output, while the client is told only that the server failed.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        fmt::print(stderr, "velmora-server: {}\n", error.what());
    }
    refuse(response, InternalError, "the server failed");
}

}  // namespace

// The database is captured by reference and has to outlive the listener; the folder's path is
// copied into its handler.
void addRoutes(httplib::Server& listener, RecordDatabase& records, const fs::path& promoDir) {
    listener.set_payload_max_length(protocol::maxSaveBytes);
    // One request a connection: a body that was left unread is never taken for the next request.
    listener.set_keep_alive_max_count(1);
    listener.set_pre_routing_handler(&screen);
    listener.set_exception_handler(&reportFailure);

    listener.Post(protocol::savePath,
                  [&records](const Request& request, Response& response, const ContentReader& read) {
                      save(records, request, response, read);
                  });
    // Taking a content reader, though it is not used, keeps the library from reading the body
    // before the handler runs.
    listener.Post(protocol::loadPath,
                  [&records](const Request& request, Response& response, const ContentReader& /*unread*/) {
                      load(records, request, response);
                  });
    listener.Get(protocol::timePath, &tellTime);
    // The name after the prefix has 1 to 255 characters, so the bare prefix matches no route.
    listener.Get(
        std::string(protocol::promoPath) + ".{1,255}",
        [promoDir](const Request& request, Response& response) { servePromo(promoDir, request, response); });
}

}  // namespace velmora::server
