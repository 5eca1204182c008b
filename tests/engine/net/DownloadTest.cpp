/*
 * Fetches from a loopback HTTPS server and checks which replies arrive whole and which are
 * refused. Fetch waits for a download and turns its outcome into one string, the body or the
 * failure text, which the tests compare. The server's certificate has to be passed in the options
 * for its replies to be accepted.
 */
#include "engine/net/Download.h"

#include "support/LoopbackServer.h"

namespace foil
{
namespace
{

using testing::HasSubstr;

// The body, or "failed: " and the reason.
std::string Fetch(const std::string& url, const DownloadOptions& options)
{
    const Download download(url, options);
    while (!download.IsDone())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // With the body appended to the error, the exact comparisons below also fail if a refused
    // reply leaves bytes behind.
    return download.HasSucceeded() ? std::string(download.Body())
                                   : fmt::format("failed: {}{}", download.Error(), download.Body());
}

TEST(Download, GivesOnlyWholeRepliesFromTrustedHttpsServers)
{
    const std::string art(100'000, '\0');
    LoopbackServer server;
    server.Reply("/art", art);
    server.Redirect("/moved", "/art");
    server.Redirect("/plain", "http://127.0.0.1:9/art");
    server.Redirect("/loop", "/loop");
    server.CutOff("/cut");
    const DownloadOptions trusting{.largestSize = art.size(), .trustedCertificates = server.CertificateFile()};
    DownloadOptions thrifty = trusting;
    // One byte under the art's 100'000, whereas the limit in trusting equals that size and still
    // lets it through.
    --thrifty.largestSize;

    EXPECT_TRUE(Fetch(server.Url("/art"), trusting) == art);
    EXPECT_TRUE(Fetch(server.Url("/moved"), trusting) == art);
    EXPECT_EQ(Fetch(server.Url("/none"), trusting), "failed: HTTP status 404");
    EXPECT_EQ(Fetch(server.Url("/art"), thrifty), "failed: the reply is too large");
    EXPECT_THAT(Fetch(server.Url("/cut"), trusting), testing::StartsWith("failed"));
    EXPECT_THAT(Fetch(server.Url("/loop"), trusting), HasSubstr("redirects"));
    EXPECT_THAT(Fetch(server.Url("/art"), {}), HasSubstr("certificate"));
    // Only the host name differs from the fetch that succeeds, so the certificate must match the
    // name too.
    EXPECT_THAT(Fetch(server.Url("/art", "localhost"), trusting), HasSubstr("certificate"));
    for (const std::string& url : {server.Url("/plain"), "file://" + server.CertificateFile()})
        EXPECT_THAT(Fetch(url, trusting), HasSubstr("Unsupported protocol"));
}

TEST(Download, ASilentServerHoldsNothingUp)
{
    LoopbackServer server;
    server.Stall("/slow");
    // Destroyed while unfinished, before the server, so its destructor must not wait out the
    // 86'400.
    const Download abandoned(server.Url("/slow"), {.timeOut = 86'400, .trustedCertificates = server.CertificateFile()});
    EXPECT_THAT(Fetch(server.Url("/slow"), {.timeOut = 0.2f, .trustedCertificates = server.CertificateFile()}),
                HasSubstr("Timeout"));
    EXPECT_FALSE(abandoned.IsDone());
}

} // namespace
} // namespace foil
