#pragma once

#include "support/EngineTest.h"

#include <memory>

namespace foil
{

// A real HTTPS server on this machine, with a certificate of its own making. Give it its replies before asking for any.
class LoopbackServer
{
public:
    LoopbackServer();
    ~LoopbackServer();

    void Reply(const std::string& path, const std::string& body);
    void Redirect(const std::string& path, const std::string& url);
    void CutOff(const std::string& path); // closes the connection half way through the promised body
    void Stall(const std::string& path);  // answers only when the server ends

    // The certificate names 127.0.0.1 alone.
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;
    std::string CertificateFile() const { return m_Folder.Path() / "certificate.pem"; }

private:
    struct Running;

    TemporaryFolder m_Folder;
    std::unique_ptr<Running> m_Running;
};

} // namespace foil
