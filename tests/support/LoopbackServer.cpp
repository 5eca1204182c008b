/*
 * Serves canned replies over HTTPS on the loopback address, from a thread of its own. The
 * constructor makes a certificate, writes it to a file for clients to trust, and returns once the
 * server is running; paths are added afterwards with Reply, Redirect, CutOff and Stall. The
 * destructor must release stalled requests before it can join the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <thread>

namespace foil
{

namespace
{

std::unique_ptr<httplib::SSLServer> MakeServer(const std::string& certificateFile)
{
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();

    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour ago to an hour ahead, so a start time of this very moment cannot make it
    // too new.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
    X509_set_pubkey(certificate, key.get());
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    // Issuer and subject are the same because the certificate is signed with its own key.
    X509_set_issuer_name(certificate, name);
    // Clients check a numeric address against this extension, not against the common name.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(certificate, address, -1);
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(address);
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

} // namespace

struct LoopbackServer::Running
{
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::atomic<bool> isEnding = false;
    // Declared last, so it is destroyed first, while the server it uses still exists.
    std::jthread listener;
};

LoopbackServer::LoopbackServer() : m_Running(std::make_unique<Running>())
{
    // Keeps a proxy set in the environment from taking the requests meant for this server.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    m_Running->server = MakeServer(CertificateFile());
    m_Running->port = m_Running->server->bind_to_any_port("127.0.0.1");
    if (m_Running->port < 0)
        throw std::runtime_error("cannot listen on the loopback address");
    m_Running->listener = std::jthread([this] { m_Running->server->listen_after_bind(); });
    while (!m_Running->server->is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    // Set before stop, because the listener ends only after its handlers return, and a stalled one
    // waits for this flag.
    m_Running->isEnding = true;
    m_Running->isEnding.notify_all();
    m_Running->server->stop();
    m_Running->listener.join();
}

void LoopbackServer::Reply(const std::string& path, const std::string& body)
{
    m_Running->server->Get(path, [body](auto&, auto& reply) { reply.set_content(body, "application/octet-stream"); });
}

void LoopbackServer::Redirect(const std::string& path, const std::string& url)
{
    m_Running->server->Get(path, [url](auto&, auto& reply) { reply.set_redirect(url); });
}

void LoopbackServer::CutOff(const std::string& path)
{
    m_Running->server->Get(path, [](auto&, httplib::Response& reply) {
        // Promises 8 bytes, writes 4 and then returns false, which drops the connection, so the
        // client sees a body that ends early.
        reply.set_content_provider(8, "application/octet-stream", [](size_t, size_t, httplib::DataSink& sink) {
            sink.write("half", 4);
            return false;
        });
    });
}

void LoopbackServer::Stall(const std::string& path)
{
    m_Running->server->Get(path, [this](auto&, auto&) { m_Running->isEnding.wait(false); });
}

// The port differs from run to run, so addresses have to be built here. The certificate names only
// the loopback address, so a host such as localhost does not match it.
std::string LoopbackServer::Url(const std::string& path, const std::string& host) const
{
    return fmt::format("https://{}:{}{}", host, m_Running->port, path);
}

} // namespace foil
