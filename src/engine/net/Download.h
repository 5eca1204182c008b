#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace foil
{

struct DownloadOptions
{
    size_t largestSize = 16 << 20;   // bytes
    float timeOut = 30;              // real seconds for the whole transfer
    std::string trustedCertificates; // a PEM file to trust in place of the system's authorities
};

// One HTTPS GET. It starts when it is made, runs on a thread of its own and is abandoned when destroyed, so a sequence
// can simply hold one and wait until it IsDone(). The server's certificate is checked, and any address that is not
// https is refused, also when a redirect leads to it.
class Download
{
public:
    explicit Download(std::string url, DownloadOptions options = {});

    bool IsDone() const { return m_IsDone; }
    // Done, with a whole and successful reply.
    bool HasSucceeded() const { return IsDone() && m_Error.empty(); }

    // Both are empty until it is done; after that one of them tells the outcome.
    std::string_view Body() const { return HasSucceeded() ? m_Body : std::string_view(); }
    std::string_view Error() const { return IsDone() ? m_Error : std::string_view(); }

private:
    // The worker owns the two texts until it sets m_IsDone.
    std::string m_Body;
    std::string m_Error;
    std::atomic<bool> m_IsDone = false;
    std::jthread m_Worker; // last, so that it has ended before the rest goes
};

} // namespace foil
