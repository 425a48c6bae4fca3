#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/watched_socket.h"

namespace skarnel::platform {

struct WebRequest {
  std::string url;                  // http or https
  std::optional<std::string> body;  // with one, the request is a POST
  std::vector<std::pair<std::string, std::string>> headers;
  std::chrono::milliseconds timeLimit = std::chrono::seconds(30);  // real time, whatever the game's clock does
  std::size_t sizeLimit = 8 * 1024 * 1024;
};

// Filled in by the client when the request ends.
struct WebResponse {
  bool isDone = false;
  std::string error;  // empty on success; a status of 400 or more is an error too
  int status = 0;     // 0 when no reply came
  std::string body;   // empty unless it arrived whole

  // Of the last reply, by lower-case name.
  std::map<std::string, std::string> headers;
};

// A request under way, and later its outcome. Dropping the last reference abandons the request.
using WebTransfer = std::shared_ptr<const WebResponse>;

// For a routine: co_await Finished(transfer).
inline Wait Finished(WebTransfer transfer) {
  return Until([transfer = std::move(transfer)] { return transfer->isDone; });
}

class WebClient {
 public:
  virtual ~WebClient() = default;

  // Never blocks and never throws: a request that cannot be made ends with an error.
  [[nodiscard]] virtual WebTransfer Send(WebRequest request) = 0;

  // Done once "host" or "host:port" answers. A host that does not answer leaves it undone for ever.
  [[nodiscard]] virtual WebTransfer Ping(const std::string& address) = 0;

  // Moves the requests on; called once a frame.
  virtual void Poll() = 0;
  // Real seconds until Poll has work unless a socket wakes it first: 0 while the requests cannot be waited on, none
  // while no request is under way.
  virtual std::optional<double> SecondsToNextPoll() const { return 0; }
  // The sockets that the requests under way are waiting on.
  virtual void AddSocketsToWatch(WatchedSockets&) const {}
};

// Over libcurl, which it sets up at the first request. A ping is a TCP connection (to port 80 unless one is named),
// since an echo request needs rights that a game does not have.
std::shared_ptr<WebClient> MakeCurlWebClient();

}  // namespace skarnel::platform
