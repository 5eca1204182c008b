/*
 * Runs one curl transfer on a worker thread, driven through a multi handle so that a stop request
 * can interrupt the wait. The reply is gathered in memory up to a size limit. The worker writes
 * both texts before it sets the done flag, and readers look at them only after seeing that flag.
 */
#include "engine/net/Download.h"

#include "engine/core/Math.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace foil
{

namespace
{

constexpr long kMostRedirects = 5;
constexpr long kStatusOk = 200;
constexpr int kLongestPoll = 1000; // milliseconds

struct Reply
{
    std::string& body;
    size_t largestSize;
    bool isTooLarge = false;
};

size_t Receive(char* bytes, size_t, size_t count, void* context)
{
    Reply& reply = *static_cast<Reply*>(context);
    reply.isTooLarge = reply.body.size() + count > reply.largestSize;
    // Taking fewer bytes than offered makes curl give up the transfer. With a limit of 10 and 8
    // bytes held, 2 more still fit but 3 do not.
    if (reply.isTooLarge)
        return 0;
    reply.body.append(bytes, count);
    return count;
}

void Configure(CURL* request, const std::string& url, const DownloadOptions& options, Reply& reply)
{
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMostRedirects);
    // At least 1, because curl takes 0 as no limit at all.
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, long{std::max(1, CeilToInt(options.timeOut * 1000))});
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L); // never wait for a name look-up that hangs
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &reply);
    if (!options.trustedCertificates.empty())
    {
        curl_easy_setopt(request, CURLOPT_CAINFO, options.trustedCertificates.c_str());
        // Without this, curl's default certificate directory could still be used beside the given
        // file.
        curl_easy_setopt(request, CURLOPT_CAPATH, nullptr);
    }
}

// As curl_easy_perform, but it returns at once when asked to stop.
CURLcode Perform(CURL* request, const std::stop_token& stop)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> loop(curl_multi_init(), curl_multi_cleanup);
    // Declared after the loop, so it is unregistered before the loop is cleaned up. A wake-up sent
    // between the stop test and the poll is not lost: the next poll returns at once.
    const std::stop_callback wake(stop, [&loop] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), request);

    int running = 0;
    while (curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(loop.get(), nullptr, 0, kLongestPoll, nullptr);

    int waiting = 0;
    const CURLMsg* outcome = curl_multi_info_read(loop.get(), &waiting);
    // No message means that the transfer did not finish, as when it was stopped.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), request);
    return code;
}

// Gives what went wrong, or nothing.
std::string Fetch(const std::string& url, const DownloadOptions& options, const std::stop_token& stop,
                  std::string& body)
{
    Reply reply{body, options.largestSize};
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    Configure(request.get(), url, options, reply);

    const CURLcode code = Perform(request.get(), stop);
    // Tested before the code, which would only say that writing failed.
    if (reply.isTooLarge)
        return "the reply is too large";
    if (code != CURLE_OK)
        return curl_easy_strerror(code);

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any other status is an error, even 204. The body may hold bytes by then, but Body() keeps
    // them back.
    return status == kStatusOk ? "" : fmt::format("HTTP status {}", status);
}

} // namespace

Download::Download(std::string url, DownloadOptions options)
{
    // A static local is set up once even when several threads arrive together, and here before the
    // first worker starts.
    [[maybe_unused]] static const CURLcode startedOnce = curl_global_init(CURL_GLOBAL_DEFAULT);

    m_Worker = std::jthread([this, url = std::move(url), options = std::move(options)](const std::stop_token& stop) {
        m_Error = Fetch(url, options, stop, m_Body);
        m_IsDone = true;
    });
}

} // namespace foil
