/*
 * Gives the server its certificate and private key. An existing pair is returned as it is and a
 * lone file is an error; with neither there, a P-256 key is generated, SelfSigned builds a
 * certificate around it, and WriteDraft puts each on disk as PEM under a draft name. Both drafts
 * must be complete before either is renamed into place.
 */
#include "server/net/certificate.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>

namespace skarnel::server {
namespace {

namespace fs = std::filesystem;

// Calls the OpenSSL object's own free function on every way out, exceptions included. The function
// is part of the type, so the deleter holds no state.
template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

constexpr long kSecondsPerDay = 24 * 60 * 60;
// In seconds this is 3650 * 86400 = 315,360,000, which fits even a 32-bit long.
constexpr long kValidDays = 3650;

Owned<X509, X509_free> SelfSigned(EVP_PKEY* key) {
  Owned<X509, X509_free> owner(X509_new());
  X509* certificate = owner.get();
  const Owned<BIGNUM, BN_free> serial(BN_new());
  const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1"));
  const auto* title = reinterpret_cast<const unsigned char*>("Skarnel table server");

  // Stops at the first failure, with the pointers tested before any call uses them. The subject
  // must be set before it is copied as issuer, which is what makes the certificate self-issued,
  // and signing comes last because it covers all the other fields. Starting a day back lets in
  // clients whose clocks run slow.
  const bool made =
      certificate && key && serial && hosts && X509_set_version(certificate, X509_VERSION_3) &&
      BN_rand(serial.get(), 127, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
      BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) &&
      X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay) &&
      X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kSecondsPerDay) &&
      X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, title, -1, -1, 0) &&
      X509_set_issuer_name(certificate, X509_get_subject_name(certificate)) &&
      X509_add_ext(certificate, hosts.get(), -1) && X509_set_pubkey(certificate, key) &&
      X509_sign(certificate, key, EVP_sha256());
  if (!made) throw std::runtime_error("cannot make a certificate");
  return owner;
}

// Writes beside `file` and gives that path, so that a full disk leaves nothing under the real name.
template <typename Write>
fs::path WriteDraft(const fs::path& file, mode_t mode, Write write) {
  const fs::path draft = file.string() + ".new";
  // A draft left by an interrupted run would make O_EXCL fail below.
  fs::remove(draft);
  // The mode counts only when open creates the file; O_EXCL ensures that it does, so the key never
  // lands in a file with wider permissions.
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  const Owned<BIO, BIO_free> output(descriptor >= 0 ? BIO_new_fd(descriptor, BIO_CLOSE) : nullptr);
  if (!output || write(output.get()) != 1 || fsync(descriptor) != 0) {
    throw std::runtime_error("cannot write " + file.string());
  }
  return draft;
}

}  // namespace

CertificateFiles EnsureCertificate(const fs::path& folder) {
  const CertificateFiles files{folder / "server.crt", folder / "server.key"};
  if (fs::exists(files.certificate) != fs::exists(files.key)) {
    throw std::runtime_error(
        fmt::format("{} has only one of server.crt and server.key; restore the other or remove it", folder.string()));
  }
  if (fs::exists(files.certificate)) return files;

  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const auto certificate = SelfSigned(key.get());
  const fs::path keyDraft = WriteDraft(files.key, 0600, [&](BIO* output) {
    return PEM_write_bio_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  const fs::path certificateDraft =
      WriteDraft(files.certificate, 0644, [&](BIO* output) { return PEM_write_bio_X509(output, certificate.get()); });
  // Reached only when both drafts are written and synced, so a failed write leaves neither real
  // name behind.
  fs::rename(keyDraft, files.key);
  fs::rename(certificateDraft, files.certificate);
  spdlog::info("server: made {}; players need a copy of it", files.certificate.string());
  return files;
}

}  // namespace skarnel::server
