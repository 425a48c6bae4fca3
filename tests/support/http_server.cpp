/*
 * Answers test requests from a table of handlers keyed by path, through a real httplib server that
 * listens on its own thread. A GET or POST is copied and recorded, waits while replies are held,
 * and then gets what its handler builds. One mutex guards the handlers, the record and the hold
 * flag, which the server's threads share with the test's thread.
 */
#include "support/http_server.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace skarnel::test {

using namespace std::chrono_literals;

struct HttpServer::State {
  HttpReply ReplyTo(const httplib::Request& in) {
    const HttpRequest request{in.method, in.target, in.path, in.body, {in.headers.begin(), in.headers.end()}};
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // The wait gives up the mutex, so the test can still call Requests, Handle and Release while a
    // reply stalls. The request is recorded before the wait, which lets a test see it arrive. The
    // handler is looked up after it, so one set during the hold still counts.
    released.wait(lock, [this] { return !held; });
    const auto handler = handlers.find(request.path);
    // The handler runs with the mutex held, which is what keeps the calls one at a time. It must
    // not call Handle, Hold, Release or Requests on this server, as they lock the same mutex.
    return handler != handlers.end() ? handler->second(request) : HttpReply{.status = 404};
  }

  void Serve(const httplib::Request& in, httplib::Response& out) {
    const HttpReply reply = ReplyTo(in);
    out.status = reply.status;
    if (!reply.location.empty()) out.set_header("Location", reply.location);
    if (!reply.cutShort) return out.set_content(reply.body, "application/octet-stream");
    // A body of 5 bytes is announced as 6. The provider writes the 5 and returns false, which
    // makes httplib drop the connection, so the client sees a reply that ends too early.
    out.set_content_provider(reply.body.size() + 1, "application/octet-stream",
                             [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                               sink.write(body.data(), body.size());
                               return false;
                             });
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  bool held = false;
  std::map<std::string, Handler> handlers;
  std::vector<HttpRequest> requests;
};

HttpServer::HttpServer() : m_state(std::make_unique<State>()) {
  httplib::Server& server = m_state->server;
  const auto serve = [this](const httplib::Request& in, httplib::Response& out) { m_state->Serve(in, out); };
  server.Get(".*", serve).Post(".*", serve);
  server.set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown
  m_state->port = server.bind_to_any_port("127.0.0.1");
  if (m_state->port <= 0) throw std::runtime_error("cannot listen on loopback");
  m_state->thread = std::thread([&server] { server.listen_after_bind(); });
  // A stop that came before the listening began would be lost.
  while (!server.is_running()) std::this_thread::sleep_for(100us);
}

HttpServer::~HttpServer() {
  // A request still held would keep its thread waiting, and the join below would not return.
  Release();
  m_state->server.stop();
  m_state->thread.join();
}

std::string HttpServer::Address() const { return "127.0.0.1:" + std::to_string(m_state->port); }

void HttpServer::Handle(const std::string& path, Handler handler) {
  const std::lock_guard lock(m_state->mutex);
  m_state->handlers[path] = std::move(handler);
}

void HttpServer::Answer(const std::string& path, HttpReply reply) {
  Handle(path, [reply = std::move(reply)](const HttpRequest&) { return reply; });
}

void HttpServer::Hold() {
  const std::lock_guard lock(m_state->mutex);
  m_state->held = true;
}

void HttpServer::Release() {
  const std::lock_guard lock(m_state->mutex);
  m_state->held = false;
  m_state->released.notify_all();
}

std::vector<HttpRequest> HttpServer::Requests() const {
  const std::lock_guard lock(m_state->mutex);
  return m_state->requests;
}

bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace skarnel::test
