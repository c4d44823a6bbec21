/*
 * Carries out one HTTP exchange through a curl library that is opened at run time. A request is
 * first checked for line breaks, then the table of libraries, shared by all threads under a lock,
 * gives the functions to call or the reason there are none. The calling thread's own multi handle,
 * which holds its open connections, then drives a Transfer. That object sets its options when it
 * is built, gathers the body while it runs, and turns curl's result into an HttpResponse. Failures
 * come back as an HttpError with a text.
 */
#include "platform/network/HttpTransfer.h"

#include "engine/base/Log.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
namespace {

/// The functions of the HTTP library that a transfer calls, found in it by name. Only its header is
/// compiled in: its types and constants, not its code.
struct HttpLibrary {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_nextheader) easyNextheader = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;
    decltype(&curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

/// The library's functions, or why there are none.
struct LoadedLibrary {
    // Empty once loading has failed, and then `failure` holds the reason.
    std::optional<HttpLibrary> functions;
    std::string failure;
};

// Stores the address of the named symbol in `function`, whose declared type supplies the cast, so
// each name must be paired with the member of the same curl function.
template <class Function>
bool find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

LoadedLibrary load(const std::string& file) {
    // Never closed: each thread's connections outlive the transfers that made them.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return {.failure = "The HTTP library cannot be loaded: " + std::string(dlerror())};
    }
    HttpLibrary curl;
    // The chain stops at the first name that is not found, so the `dlerror` text below speaks of
    // that one.
    const bool complete = find(library, "curl_global_init", curl.globalInit) &&
                          find(library, "curl_easy_init", curl.easyInit) &&
                          find(library, "curl_easy_cleanup", curl.easyCleanup) &&
                          find(library, "curl_easy_setopt", curl.easySetopt) &&
                          find(library, "curl_easy_getinfo", curl.easyGetinfo) &&
                          find(library, "curl_easy_nextheader", curl.easyNextheader) &&
                          find(library, "curl_easy_strerror", curl.easyStrerror) &&
                          find(library, "curl_multi_init", curl.multiInit) &&
                          find(library, "curl_multi_cleanup", curl.multiCleanup) &&
                          find(library, "curl_multi_add_handle", curl.multiAddHandle) &&
                          find(library, "curl_multi_remove_handle", curl.multiRemoveHandle) &&
                          find(library, "curl_multi_perform", curl.multiPerform) &&
                          find(library, "curl_multi_poll", curl.multiPoll) &&
                          find(library, "curl_multi_wakeup", curl.multiWakeup) &&
                          find(library, "curl_multi_info_read", curl.multiInfoRead) &&
                          find(library, "curl_slist_append", curl.slistAppend) &&
                          find(library, "curl_slist_free_all", curl.slistFreeAll);
    if (!complete) {
        return {.failure = "The HTTP library in " + file + " lacks a function: " + std::string(dlerror())};
    }
    // Curl needs its global start-up before any handle is made. It runs here under the lock of
    // `loaded`, once for each file name, so no two threads start it together.
    if (const CURLcode startUp = curl.globalInit(CURL_GLOBAL_DEFAULT); startUp != CURLE_OK) {
        return {.failure = "The HTTP library cannot start: " + std::string(curl.easyStrerror(startUp))};
    }
    return {.functions = curl};
}

/// Loads each library at its first use, from any thread, and logs the first failure to load it.
const LoadedLibrary& loaded(const std::string& file) {
    // Held during the load itself, so a second thread that asks for the same file waits for the
    // finished entry instead of seeing an empty one.
    static std::mutex mutex;
    static std::map<std::string, LoadedLibrary> libraries;
    const std::scoped_lock lock(mutex);
    // An entry is added for a failure too. Later transfers with the same file name then fail at
    // once with the stored reason, without another attempt or another log line.
    const auto [found, added] = libraries.try_emplace(file);
    if (added) {
        found->second = load(file);
        if (!found->second.functions) {
            engine::log::warning("{}", found->second.failure);
        }
    }
    // The reference stays valid after the lock is released, because a map does not move its
    // entries and none is erased.
    return found->second;
}

/// A thread's connections, kept open for its later requests. A worker may end after the static table of
/// libraries has gone, so closing takes nothing from it.
class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    ~Connections() { close(); }

    // Returns this thread's multi handle and makes it at the first call. Libraries are told apart
    // by the address of their function table, which is stable in the map of `loaded`. A switch to
    // another library closes the old handle with the function that belongs to it.
    CURLM* through(const HttpLibrary& curl) {
        if (library != &curl) {
            close();
            library = &curl;
            cleanup = curl.multiCleanup;
            multi = curl.multiInit();
        }
        return multi;
    }

private:
    void close() {
        if (multi) {
            cleanup(multi);
        }
    }

    const HttpLibrary* library = nullptr;
    // A copy of the pointer, not a look into `library`, so that `close` works when the table is no
    // longer there.
    decltype(&curl_multi_cleanup) cleanup = nullptr;
    CURLM* multi = nullptr;
};

/// In the order of `HttpMethod`.
constexpr std::array methodNames{"GET", "HEAD", "POST", "PUT", "PATCH", "DELETE"};

// Sorts curl's many codes into the few that callers tell apart. Whatever is not listed, such as an
// unknown host, a refused connection or a transfer that was stopped, counts as unreachable.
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
    // The explicit length of 3 keeps the NUL in the set, as a plain literal would end before it. A
    // NUL matters because curl gets these texts as C strings and would cut them short there.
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
    // The lower-case name wins whenever it is set, even to an empty value.
    const char* listed = std::getenv("no_proxy");
    listed = listed ? listed : std::getenv("NO_PROXY");
    const std::string hosts = listed ? listed : "";
    return hosts == "*" ? hosts : "localhost,127.0.0.1,::1," + hosts;
}

/// One exchange with a server.
class Transfer {
public:
    // Keeps references to both arguments, so they must outlive the transfer. Curl copies the
    // string options, but neither the request body nor the header list.
    Transfer(const HttpLibrary& curl, const HttpRequest& request) : curl(curl), request(request) {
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
        // If the stop has already been requested, this calls the wake-up at once. Its destructor
        // waits for a call in progress on another thread, so `multi` is not touched on behalf of
        // this transfer after `run` returns.
        const std::stop_callback wakeOnStop(stop, [this, multi] { curl.multiWakeup(multi); });
        curl.multiAddHandle(multi, easy.get());
        int running = 0;
        // Each pass moves the transfer on as far as it can go without waiting. The poll then
        // sleeps until there is traffic, a wake-up or a second has passed.
        while (curl.multiPerform(multi, &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
            curl.multiPoll(multi, nullptr, 0, 1000, nullptr);
        }
        int unread = 0;
        // There is no message when the loop ended before the transfer did, as after a stop. The
        // code is copied out before the handle is removed, because the removal invalidates the
        // message.
        const CURLMsg* outcome = curl.multiInfoRead(multi, &unread);
        const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        // Detaches the easy handle before its destructor runs. The connection stays with `multi`
        // for the thread's next request.
        curl.multiRemoveHandle(multi, easy.get());
        return code == CURLE_OK ? takeAnswer() : failure(code);
    }

private:
    void set(CURLoption option, auto value) { curl.easySetopt(easy.get(), option, value); }

    void setMethodAndBody() {
        // HEAD needs its own option, or curl would wait for a body that does not come. The others
        // pass the body with its size, so it may be empty or contain NULs, and the custom name
        // replaces the POST that a body implies.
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
            // The append returns the head of the list, which is the same pointer once the list has
            // entries. Without the release, `reset` would free the very list it has just been
            // given.
            headers.reset(curl.slistAppend(headers.release(), line.c_str()));
        }
        set(CURLOPT_HTTPHEADER, headers.get());
    }

    // Curl calls this for each piece of the body as it arrives.
    static std::size_t receive(const char* bytes, std::size_t, std::size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        // With a cap of 10 bytes and 8 received, a piece of 2 fits and a piece of 3 is refused.
        // The refusal ends the transfer with CURLE_WRITE_ERROR, which `errorOf` reports as too
        // large.
        if (transfer.body.size() + count > transfer.request.maxResponseBytes) {
            return CURL_WRITEFUNC_ERROR;
        }
        transfer.body.append(bytes, count);
        return count;
    }

    // Moves the body out, so it can be called only once for a transfer.
    HttpResponse takeAnswer() {
        long status = 0;
        curl.easyGetinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = std::move(body)};
        curl_header* header = nullptr;
        // A null `header` asks for the first one and each result leads to the next, while -1
        // selects the last request made on the handle.
        while ((header = curl.easyNextheader(easy.get(), CURLH_HEADER, -1, header))) {
            response.headers.emplace_back(header->name, header->value);
        }
        return response;
    }

    // What was received of the body is dropped, and the status stays 0.
    HttpResponse failure(CURLcode code) const {
        const HttpError error = errorOf(code);
        return HttpResponse::failure(error, error == HttpError::TooLarge ? "The answer is too large"
                                                                         : curl.easyStrerror(code));
    }

    const HttpLibrary& curl;
    const HttpRequest& request;
    // Declared before `easy`, so it is destroyed after it: the easy handle still points to this
    // list until its own clean-up.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl.slistFreeAll};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl.easyInit(), curl.easyCleanup};
    std::string body;
};

} // namespace

HttpResponse transferOverNetwork(const HttpRequest& request, const std::stop_token& stop,
                                 const std::string& libraryFile) {
    if (!isWellFormed(request)) {
        return HttpResponse::failure(HttpError::InvalidRequest, "The address or a header holds a line break");
    }
    const LoadedLibrary& library = loaded(libraryFile);
    if (!library.functions) {
        return HttpResponse::failure(HttpError::Unreachable, library.failure);
    }
    // One for each thread, as a multi handle must not be used by two threads at the same time.
    thread_local Connections connections;
    return Transfer(*library.functions, request).run(connections.through(*library.functions), stop);
}

} // namespace platform
