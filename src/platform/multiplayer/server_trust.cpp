/*
 * Decides, before the handshake, which server certificate a TLS client connection accepts. Either
 * IsPinned compares the server's certificate with one loaded from a file, or OpenSSL checks the
 * chain against the system's authorities and the host. Both ways change the connection's shared
 * SSL_CTX as well as the connection itself.
 */
#include "platform/multiplayer/server_trust.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <memory>
#include <stdexcept>

namespace skarnel::platform {
namespace {

// Stands in for the whole chain check: neither names, dates nor what the certificate has signed count.
int IsPinned(X509_STORE_CTX* check, void*) {
  // TrustOnlyCertificate puts the pinned certificate into the context's store, and this takes the
  // store's first entry.
  const auto* pinned = sk_X509_OBJECT_value(X509_STORE_get0_objects(X509_STORE_CTX_get0_store(check)), 0);
  if (X509_cmp(X509_STORE_CTX_get0_cert(check), X509_OBJECT_get0_X509(pinned)) == 0) return 1;
  X509_STORE_CTX_set_error(check, X509_V_ERR_CERT_REJECTED);
  return 0;
}

}  // namespace

void TrustOnlyCertificate(SSL* connection, const std::filesystem::path& file) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_file(file.c_str(), "r"), BIO_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(
      input ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr) : nullptr, X509_free);

  SSL_CTX* context = SSL_get_SSL_CTX(connection);
  // The store takes its own reference, so the unique_ptr still releases this one.
  if (!certificate || X509_STORE_add_cert(SSL_CTX_get_cert_store(context), certificate.get()) != 1) {
    throw std::runtime_error("cannot read a certificate from " + file.string());
  }
  SSL_CTX_set_cert_verify_callback(context, IsPinned, nullptr);
  // Without SSL_VERIFY_PEER a client's handshake would carry on after a failed check.
  SSL_set_verify(connection, SSL_VERIFY_PEER, nullptr);
}

void TrustSystemAuthorities(SSL* connection, const std::string& host) {
  // An IP address is matched against the addresses in the certificate and skips the server name
  // extension, which carries host names only.
  const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(connection), host.c_str()) == 1;
  // An empty name would switch the name check off.
  const bool named = isAddress || (!host.empty() && SSL_set1_host(connection, host.c_str()) == 1 &&
                                   SSL_set_tlsext_host_name(connection, host.c_str()) == 1);
  if (!named || SSL_CTX_set_default_verify_paths(SSL_get_SSL_CTX(connection)) != 1) {
    throw std::runtime_error("cannot check a certificate for \"" + host + "\"");
  }
  SSL_set_verify(connection, SSL_VERIFY_PEER, nullptr);
}

}  // namespace skarnel::platform
