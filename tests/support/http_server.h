#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace skarnel::test {

struct HttpRequest {
  std::string method;
  std::string target;  // path and query, exactly as sent
  std::string path;    // decoded, without the query
  std::string body;
  std::map<std::string, std::string> headers;
};

struct HttpReply {
  std::string body;
  int status = 200;
  std::string location;   // for a redirect
  bool cutShort = false;  // promises more than the body, then hangs up
};

// A real HTTP server on a free loopback port. Paths without an answer get 404.
class HttpServer {
 public:
  // Runs on a thread of the server, one call at a time.
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  HttpServer();
  ~HttpServer();

  // An address at which connections are refused.
  static std::string RefusedUrl() { return "http://127.0.0.1:1"; }

  std::string Address() const;  // "127.0.0.1:PORT"
  std::string Url(const std::string& path = "") const { return "http://" + Address() + path; }

  void Handle(const std::string& path, Handler handler);
  void Answer(const std::string& path, HttpReply reply);

  // Between these two, requests are recorded but their replies stall.
  void Hold();
  void Release();

  std::vector<HttpRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

// Calls `step` until `done` holds, for as long as real sockets may need. False when ten real seconds were not enough.
[[nodiscard]] bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done);

}  // namespace skarnel::test
