/*
 * Fetches over HTTP on the caller's thread with one libcurl multi handle. `get` only sets a
 * request up; `poll` moves the transfers on, marks those that ended, takes them off the list and
 * then answers their callbacks. A failed transfer is answered too, with a blank response, so
 * progress and answers both depend on `poll` being called again and again.
 */
#include "engine/io/curl_client.h"

#include <curl/curl.h>

#include <list>

namespace engine {
namespace {

/// An answer longer than this counts as no answer.
constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 20U;

struct Request {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
    HttpClient::Callback callback;
    HttpResponse response;
    // Set when the transfer ends, or at once when libcurl would not accept it.
    bool finished = false;
};

std::size_t appendToBody(char* bytes, std::size_t /*unit*/, std::size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Returning less than `count` makes libcurl fail the transfer, which blanks the answer. With
    // 1,048,000 bytes held, 576 more just fit and 577 do not.
    if (body.size() + count > kMaxBodyBytes) return 0;
    body.append(bytes, count);
    return count;
}

// Only plain http with an explicit port counts: localhost with port 8080 matches, localhost
// without a port does not.
bool isLoopback(const std::string& url) {
    return url.starts_with("http://127.0.0.1:") || url.starts_with("http://localhost:");
}

class CurlClient : public HttpClient {
public:
    explicit CurlClient(int timeout) : timeoutMs(timeout) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        transfers = curl_multi_init();
    }
    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;

    ~CurlClient() override {
        // Transfers leave the multi handle before they are freed, and the global cleanup comes
        // after every handle is gone.
        for (const Request& request : requests) curl_multi_remove_handle(transfers, request.transfer.get());
        requests.clear();
        curl_multi_cleanup(transfers);
        curl_global_cleanup();
    }

    void get(const std::string& url, Callback callback) override {
        Request& request = requests.emplace_back();
        request.callback = std::move(callback);
        CURL* transfer = request.transfer.get();
        curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
        // Dot segments in the path are sent as written instead of being folded away.
        curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request waits for its name lookup to end.
        curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &request.response.body);
        // A proxy would reach its own machine, not ours.
        if (isLoopback(url)) curl_easy_setopt(transfer, CURLOPT_PROXY, "");
        // A refused request is not answered here but by the next `poll`, so a callback never runs
        // inside `get`.
        request.finished = curl_multi_add_handle(transfers, transfer) != CURLM_OK;
    }

    void poll() override {
        if (requests.empty()) return;
        int count = 0;
        curl_multi_perform(transfers, &count);
        while (const CURLMsg* message = curl_multi_info_read(transfers, &count)) {
            // Both values are passed by copy, since the message is no longer valid once `finish`
            // removes the handle.
            if (message->msg == CURLMSG_DONE) finish(message->easy_handle, message->data.result);
        }
        // Callbacks may send more requests, so the finished ones leave the list first.
        for (const Request& request : takeFinished()) {
            deliverAnswer(request.callback, request.response);
        }
    }

private:
    void finish(CURL* transfer, CURLcode result) {
        long status = 0;
        curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(transfers, transfer);
        for (Request& request : requests) {
            if (request.transfer.get() != transfer) continue;
            request.finished = true;
            request.response.status = static_cast<int>(status);
            // A timeout after half a body leaves neither status nor text. An error status such as
            // 404 is still a completed transfer and keeps both.
            if (result != CURLE_OK) request.response = {};
        }
    }

    std::list<Request> takeFinished() {
        std::list<Request> finished;
        for (auto next = requests.begin(); next != requests.end();) {
            // `next` steps on before the splice, which carries the element and its iterator over
            // to the other list. Nothing is copied, and the order of sending is kept.
            const auto request = next++;
            if (request->finished) finished.splice(finished.end(), requests, request);
        }
        return finished;
    }

    // A `long`, because `curl_easy_setopt` reads this variadic argument as one.
    long timeoutMs;
    CURLM* transfers = nullptr;
    /// A list, since libcurl keeps the address of each body.
    std::list<Request> requests;
};

}  // namespace

std::shared_ptr<HttpClient> makeCurlClient(int timeoutMs) {
    return std::make_shared<CurlClient>(timeoutMs);
}

}  // namespace engine
