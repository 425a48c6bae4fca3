#pragma once

#include <filesystem>

namespace skarnel::server {

struct CertificateFiles {
  std::filesystem::path certificate;
  std::filesystem::path key;
};

// server.crt and server.key in the folder, made and self-signed when neither is there. Throws when only one is:
// replacing it would lock out every client that has the certificate.
CertificateFiles EnsureCertificate(const std::filesystem::path& folder);

}  // namespace skarnel::server
