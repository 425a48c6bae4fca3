#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace skarnel::test {

// The far end of a real TCP connection on 127.0.0.1. It works only inside Pump, on the test's own thread.
class LoopbackPeer {
 public:
  enum class Speaks { Tls, Plain };

  // Makes a fresh self-signed certificate for "localhost" and writes it to the file.
  LoopbackPeer(const std::filesystem::path& certificateFile, Speaks speaks);
  ~LoopbackPeer();

  int Port() const;
  void Pump();

  bool HasClient() const;
  // Every byte so far, decrypted where the peer speaks TLS.
  const std::string& Received() const;
  void Write(std::string_view bytes);
  // Also stops listening.
  void Close();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace skarnel::test
