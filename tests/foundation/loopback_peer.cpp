/*
 * Plays the server end of a single loopback connection, in TLS or plain text, without a thread of
 * its own. Constructing it opens the listening socket and queues one accept; accepting, the
 * handshake, reads and writes then advance when Pump polls the io_context. Once a client is in,
 * reads chain themselves and gather in one growing string. Outgoing bytes wait in a queue until a
 * Pump finds a client and no write in flight.
 */
#include "loopback_peer.h"

#include <openssl/pem.h>

#include <array>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>

namespace skarnel::test {
namespace {

using asio::ip::tcp;

asio::ssl::context SelfSignedContext(const std::filesystem::path& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  // Subject and issuer are the same name and the key signs itself, so a client can trust the peer
  // by loading the written file as its authority.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from an hour ago to an hour ahead, which also bounds how long one peer can be used for
  // new handshakes.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());

  asio::ssl::context context(asio::ssl::context::tls_server);
  // OpenSSL takes its own references to the certificate and the key, so the owners above may free
  // theirs on return.
  SSL_CTX_use_certificate(context.native_handle(), certificate.get());
  SSL_CTX_use_PrivateKey(context.native_handle(), key.get());
  return context;
}

}  // namespace

struct LoopbackPeer::Impl {
  Impl(const std::filesystem::path& certificateFile, Speaks speaks)
      : usesTls(speaks == Speaks::Tls), tls(SelfSignedContext(certificateFile)) {
    // Accepts once and does not queue another accept, so a second client is never served. A failed
    // handshake leaves hasClient false.
    acceptor.async_accept(stream.next_layer(), [this](const asio::error_code& error) {
      if (error) return;
      if (!usesTls) return Serve();
      stream.async_handshake(asio::ssl::stream_base::server, [this](const asio::error_code& refusal) {
        if (!refusal) Serve();
      });
    });
  }

  void Serve() {
    hasClient = true;
    // Bytes are kept before the error is looked at, since a read may deliver both. An error ends
    // the chain of reads, but hasClient stays true.
    auto done = [this](const asio::error_code& error, std::size_t size) {
      received.append(input.data(), size);
      if (!error) Serve();
    };
    usesTls ? stream.async_read_some(asio::buffer(input), done)
            : stream.next_layer().async_read_some(asio::buffer(input), done);
  }

  void Flush() {
    // A running write refers to the memory of sending, so that string must stay untouched until
    // its handler clears it. Later bytes collect in unsent meanwhile.
    if (!hasClient || !sending.empty() || unsent.empty()) return;
    sending.swap(unsent);
    auto done = [this](const asio::error_code&, std::size_t) { sending.clear(); };
    usesTls ? asio::async_write(stream, asio::buffer(sending), done)
            : asio::async_write(stream.next_layer(), asio::buffer(sending), done);
  }

  // Members are built in this order: the acceptor needs io, port needs the bound acceptor, and
  // stream needs both io and tls. Destruction runs backwards, so stream goes before what it refers
  // to.
  bool usesTls;
  asio::io_context io;
  asio::ssl::context tls;
  // Port 0 lets the system pick a free port. The number is stored at once, so it can still be
  // asked for after Close.
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  int port = acceptor.local_endpoint().port();
  asio::ssl::stream<tcp::socket> stream{io, tls};
  bool hasClient = false;
  std::array<char, 4096> input{};
  std::string received, sending, unsent;
};

LoopbackPeer::LoopbackPeer(const std::filesystem::path& certificateFile, Speaks speaks)
    : m_impl(std::make_unique<Impl>(certificateFile, speaks)) {}

LoopbackPeer::~LoopbackPeer() = default;

int LoopbackPeer::Port() const { return m_impl->port; }

void LoopbackPeer::Pump() {
  m_impl->Flush();
  // A poll that runs out of work leaves the io_context stopped, and without the restart later
  // polls would return at once. Flush comes first so that its write can start in this same poll.
  m_impl->io.restart();
  m_impl->io.poll();
}

bool LoopbackPeer::HasClient() const { return m_impl->hasClient; }

const std::string& LoopbackPeer::Received() const { return m_impl->received; }

void LoopbackPeer::Write(std::string_view bytes) { m_impl->unsent.append(bytes); }

void LoopbackPeer::Close() {
  m_impl->acceptor.close();
  // No TLS shutdown is sent. A read or write cut off here ends with an error in its handler at the
  // next Pump.
  m_impl->stream.next_layer().close();
}

}  // namespace skarnel::test
