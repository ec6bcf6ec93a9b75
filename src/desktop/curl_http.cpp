/*
 * Runs HTTP requests side by side on the caller's thread through libcurl's multi interface. `send`
 * registers an exchange and returns a handle that abandons it when destroyed. Each `poll` lets
 * libcurl move data into the exchanges, notes which have ended, and then calls the handlers. The
 * client owns the exchanges and the handles refer to them weakly, so either side may go first.
 */
#include "desktop/curl_http.h"

#include <curl/curl.h>
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/url.h"

namespace velmora::desktop {
namespace {

constexpr long maxRedirects = 5;

/// One request. libcurl only fills it; handlers run afterwards, free to send and abandon requests.
struct Exchange {
    // Must stay unchanged while the transfer runs, as libcurl reads the form from here without
    // copying it.
    platform::HttpRequest request;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
    // Body bytes no handler has seen yet; without `onData` the whole body gathers here until
    // `onDone`.
    std::string undelivered;
    // Counts the whole body, while `undelivered` is emptied at each delivery and so could not
    // enforce the limit.
    std::size_t received = 0;
    bool ended = false;
    bool succeeded = false;
    /// The answer's status; 0 when none came.
    long status = 0;
    /// Abandoned, or answered in full.
    bool closed = false;
};

class CurlTransfer final : public platform::Transfer {
public:
    explicit CurlTransfer(std::weak_ptr<Exchange> exchange) : exchange_(std::move(exchange)) {}
    ~CurlTransfer() override {
        // Marks the exchange and no more, so a handler may drop its own transfer; the client
        // removes it in `poll`.
        if (const auto exchange = exchange_.lock()) exchange->closed = true;
    }

private:
    std::weak_ptr<Exchange> exchange_;
};

long statusOf(const Exchange& exchange) {
    long status = 0;
    curl_easy_getinfo(exchange.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

bool isGood(long status) {
    return status >= 200 && status < 300;
}

std::size_t announcedSize(const Exchange& exchange) {
    curl_off_t size = 0;
    curl_easy_getinfo(exchange.easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    // libcurl gives -1 for an unknown length, which becomes 0 here.
    return static_cast<std::size_t>(std::max<curl_off_t>(size, 0));
}

std::size_t receive(char* data, std::size_t /*one*/, std::size_t size, void* context) {
    auto& exchange = *static_cast<Exchange*>(context);
    exchange.received += size;
    // Returning less than was offered makes libcurl end the transfer. With a limit of 100 bytes,
    // pieces of 60 and 50 stop at the second. The body of a refused answer is dropped the same
    // way, but its status can still be read.
    if (exchange.received > exchange.request.maxBytes || !isGood(statusOf(exchange))) return 0;
    exchange.undelivered.append(data, size);
    return size;
}

void setLimits(CURL* easy, const platform::HttpRequest& request) {
    const long timeout = request.timeoutSeconds;
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeout);
    if (request.onData) {
        // Less than one byte a second for the whole time-out counts as silence, so a long download
        // may go on as long as data comes.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeout);
    } else {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, timeout);
    }
    // Stops an answer that announces too large a size; `receive` counts the bytes of those that
    // announce none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began encrypted must not be redirected to plain HTTP.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR,
                     request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    // Without this, dropping a request waits for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

void configure(Exchange& exchange, const std::filesystem::path& caFile) {
    CURL* easy = exchange.easy.get();
    const platform::HttpRequest& request = exchange.request;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &receive);
    // libcurl keeps this address for `receive` and `noteEnd`, so the exchange must not move; that
    // is why each has its own allocation.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &exchange);
    // The system's authorities come from their folder, one at a time as needed: parsing the whole bundle
    // would take the time of several frames.
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.empty() ? nullptr : caFile.c_str());
    if (request.form) {
        // The explicit size lets a form contain zero bytes. Redirects stay off for forms, so a 302
        // reaches the caller as a refusal.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.form->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.form->c_str());
    } else {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    }
    setLimits(easy, request);
}

void deliver(Exchange& exchange) {
    const platform::HttpRequest& request = exchange.request;
    if (!exchange.closed && request.onData && !exchange.undelivered.empty()) {
        // The buffer is emptied before the call, so no piece is delivered twice.
        request.onData(std::exchange(exchange.undelivered, {}), announcedSize(exchange));
    }
    // Looked at again because `onData` may just have dropped the transfer.
    if (exchange.closed || !exchange.ended) return;
    exchange.closed = true;
    // A 404 goes to `onRefused` if there is one, otherwise to `onDone` without a body. A
    // connection that failed has status 0 and goes to `onDone` as well.
    if (request.onRefused && exchange.status != 0 && !isGood(exchange.status))
        return request.onRefused(static_cast<int>(exchange.status));
    if (!request.onDone) return;
    request.onDone(exchange.succeeded ? std::optional(std::move(exchange.undelivered)) : std::nullopt);
}

}  // namespace

class CurlHttp::Client {
public:
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    ~Client() {
        // Closing them all first lets `dropClosed` detach each handle before the multi handle is
        // cleaned up. No handler is called.
        for (const auto& exchange : exchanges_) exchange->closed = true;
        dropClosed();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    std::weak_ptr<Exchange> start(platform::HttpRequest request, const std::filesystem::path& caFile) {
        const auto exchange = exchanges_.emplace_back(std::make_shared<Exchange>());
        exchange->request = std::move(request);
        if (exchange->easy && platform::isWebAddress(exchange->request.url)) {
            configure(*exchange, caFile);
            exchange->ended = curl_multi_add_handle(multi_, exchange->easy.get()) != CURLM_OK;
        } else {
            // A request that cannot start is reported by the next `poll`, not from within `send`,
            // so callers see failures in one way.
            exchange->ended = true;
        }
        return exchange;
    }

    void poll() {
        // Requests abandoned since the last call go before libcurl can spend more work on them.
        dropClosed();
        if (exchanges_.empty()) return;
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) noteEnd(*message);
        // A copy, because a handler may send the next request.
        for (const auto& exchange : std::vector(exchanges_)) deliver(*exchange);
        dropClosed();
    }

    bool busy() const {
        return std::ranges::any_of(exchanges_, [](const auto& exchange) { return !exchange->closed; });
    }

    void wait(int milliseconds) { curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr); }

private:
    static void noteEnd(const CURLMsg& message) {
        Exchange* exchange = nullptr;
        curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &exchange);
        exchange->ended = true;
        exchange->status = statusOf(*exchange);
        // Needs both a transfer without error and a 2xx status: a 200 that breaks off halfway is a
        // failure.
        exchange->succeeded = message.data.result == CURLE_OK && isGood(exchange->status);
    }

    void dropClosed() {
        std::erase_if(exchanges_, [this](const auto& exchange) {
            // An easy handle has to leave the multi handle before it is cleaned up, which may
            // happen as soon as the exchange is erased.
            if (exchange->closed) curl_multi_remove_handle(multi_, exchange->easy.get());
            return exchange->closed;
        });
    }

    CURLM* multi_ = nullptr;
    std::vector<std::shared_ptr<Exchange>> exchanges_;
};

CurlHttp::CurlHttp(const platform::Settings& settings) : caFile_(settings.server.caFile) {}

CurlHttp::~CurlHttp() = default;

std::unique_ptr<platform::Transfer> CurlHttp::send(platform::HttpRequest request) {
    if (!client_) client_ = std::make_unique<Client>();
    return std::make_unique<CurlTransfer>(client_->start(std::move(request), caFile_));
}

void CurlHttp::poll() {
    if (client_) client_->poll();
}

bool CurlHttp::busy() const {
    return client_ && client_->busy();
}

void CurlHttp::wait(int milliseconds) {
    // With nothing open this returns at once instead of sleeping, and it also covers the time
    // before the first request, when there is no client.
    if (busy()) client_->wait(milliseconds);
}

}  // namespace velmora::desktop
