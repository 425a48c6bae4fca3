#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <string>

namespace skarnel::platform {

// Makes the connection's handshake fail unless the server shows exactly the certificate in the PEM file. The context
// must serve this one connection. Throws std::runtime_error when the file holds no certificate.
void TrustOnlyCertificate(SSL* connection, const std::filesystem::path& file);

// Makes the handshake fail unless an authority that the system trusts vouches for the host name or address.
void TrustSystemAuthorities(SSL* connection, const std::string& host);

}  // namespace skarnel::platform
