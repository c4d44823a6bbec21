#include "platform/network/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* handle) const { release(handle); }
};

using EasyHandle = std::unique_ptr<CURL, Releaser<curl_easy_cleanup>>;
using MultiHandle = std::unique_ptr<CURLM, Releaser<curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Releaser<curl_slist_free_all>>;

/// In the order of `HttpMethod`.
constexpr std::array methodNames{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};

HttpError errorOf(CURLcode code) {
    switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
        return HttpError::Insecure;
    case CURLE_WRITE_ERROR: // Only the size cap refuses received bytes.
        return HttpError::TooLarge;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return HttpError::InvalidRequest;
    default:
        return HttpError::Unreachable;
    }
}

bool isOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

/// A line break would let a value smuggle in headers of its own.
bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.url) && std::ranges::all_of(request.headers, [](const auto& header) {
               return isOneLine(header.first) && isOneLine(header.second);
           });
}

/// A proxy cannot reach a server on this machine.
std::string hostsWithoutProxy() {
    const char* listed = std::getenv("no_proxy");
    listed = listed ? listed : std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// One exchange with a server.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) : request(request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        if (!request.trustedAuthorities.empty()) {
            set(CURLOPT_CAINFO, request.trustedAuthorities.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
        set(CURLOPT_NOSIGNAL, 1L);
        // Lets a time-out or a quit leave a stalled name look-up behind.
        set(CURLOPT_QUICK_EXIT, 1L);
        // To curl, 0 would mean no limit.
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(request.timeout.totalMilliseconds(), 1.0, 1e9)));
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        setMethodAndBody();
        setHeaders();
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // A multi handle can be woken from its wait, which curl_easy_perform cannot.
    HttpResponse run(CURLM* multi, const std::stop_token& stop) {
        const std::stop_callback wakeOnStop(stop, [multi] { curl_multi_wakeup(multi); });
        curl_multi_add_handle(multi, easy.get());
        int running = 0;
        while (curl_multi_perform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int unread = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi, &unread);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi, easy.get());
        return code == CURLE_OK ? takeAnswer() : failure(code);
    }

private:
    void set(CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); }

    void setMethodAndBody() {
        if (request.method == HttpMethod::Head) {
            set(CURLOPT_NOBODY, 1L);
        } else if (request.method != HttpMethod::Get) {
            set(CURLOPT_CUSTOMREQUEST, methodNames[static_cast<std::size_t>(request.method)]);
            set(CURLOPT_POSTFIELDS, request.body.data());
            set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        }
    }

    void setHeaders() {
        for (const auto& [name, value] : request.headers) {
            // "Name;" is how curl spells a header without a value.
            const std::string line = name + (value.empty() ? ";" : ": ") + value;
            headers.reset(curl_slist_append(headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.request.maxResponseBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    HttpResponse takeAnswer() {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body)};
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy.get(), CURLH_HEADER, -1, header))) {
            response.headers.emplace_back(header->name, header->value);
        }
        return response;
    }

    static HttpResponse failure(CURLcode code) {
        const HttpError error = errorOf(code);
        return HttpResponse::failure(error, error == HttpError::TooLarge ? "The answer is too large"
                                                                         : curl_easy_strerror(code));
    }

    const HttpRequest& request;
    HeaderList headers;
    EasyHandle easy{curl_easy_init()};
    std::string body;
};

} // namespace

HttpResponse transferOverNetwork(const HttpRequest& request, const std::stop_token& stop) {
    if (!isWellFormed(request)) {
        return HttpResponse::failure(HttpError::InvalidRequest, "The address or a header holds a line break");
    }
    static const CURLcode startUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (startUp != CURLE_OK) {
        return HttpResponse::failure(HttpError::Unreachable, curl_easy_strerror(startUp));
    }
    thread_local const MultiHandle connections(curl_multi_init());
    return Transfer(request).run(connections.get(), stop);
}

} // namespace platform
