/*
 * Carries out web requests and pings on one curl multi handle. Begin wraps each request in an
 * Exchange and gives the caller the response, to which the Exchange keeps only a weak reference.
 * Poll lets curl move the requests on, has each Exchange fill in its response when curl reports it
 * done, and drops those that are finished or abandoned. Between polls, SecondsToNextPoll and
 * AddSocketsToWatch say what to wait for. The multi handle is made at the first request; until
 * then the list is empty, and these methods return before touching it.
 */
#include <curl/curl.h>

#include <sys/select.h>

#include <cctype>
#include <list>
#include <string>

#include "platform/web/web_client.h"

namespace skarnel::platform {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr long kFirstErrorStatus = 400;

enum class Purpose { kFetch, kPing };

// One request in curl's hands. It stays at one address, because curl points into it.
class Exchange {
 public:
  Exchange(CURLM* multi, WebRequest request, Purpose purpose, std::weak_ptr<WebResponse> response)
      : m_multi(multi), m_request(std::move(request)), m_purpose(purpose), m_response(std::move(response)) {
    Configure();
    // curl will send no message for a handle it did not take, so the response is completed here,
    // before the caller even gets it.
    if (curl_multi_add_handle(m_multi, m_easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  // The order matters: the handle leaves the multi handle before it is freed, and the header list
  // goes last because curl uses it without copying it.
  ~Exchange() {
    curl_multi_remove_handle(m_multi, m_easy);
    curl_easy_cleanup(m_easy);
    curl_slist_free_all(m_headers);
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  bool Owns(const CURL* easy) const { return easy == m_easy; }
  bool IsOver() const { return m_finished || m_response.expired(); }

  void Finish(CURLcode code) {
    m_finished = true;
    const std::shared_ptr<WebResponse> response = m_response.lock();
    // A failed ping leaves its response untouched, so isDone stays false, but the exchange still
    // counts as over and is dropped.
    if (!response || (m_purpose == Purpose::kPing && code != CURLE_OK)) return;

    long status = 0;
    curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
    response->isDone = true;
    response->status = static_cast<int>(status);
    response->headers = ReplyHeaders();
    if (code != CURLE_OK) {
      // curl's general text, not its detailed one, which can quote the address and a token in it.
      response->error = code == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(code);
      return;
    }
    response->body = std::move(m_received);
    // A reply such as 404 sets the error and still delivers its body, unlike a transfer that broke
    // off.
    if (status >= kFirstErrorStatus) response->error = "HTTP status " + std::to_string(status);
  }

 private:
  void Configure() {
    curl_easy_setopt(m_easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(m_easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(m_easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(m_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeLimit.count()));
    curl_easy_setopt(m_easy, CURLOPT_NOSIGNAL, 1L);
    // Abandoning a request must not hold up the frame until a slow name look-up returns.
    curl_easy_setopt(m_easy, CURLOPT_QUICK_EXIT, 1L);
    // For a ping, curl stops as soon as the connection stands. No HTTP is spoken, so a successful
    // ping has status 0.
    curl_easy_setopt(m_easy, CURLOPT_CONNECT_ONLY, m_purpose == Purpose::kPing ? 1L : 0L);
    curl_easy_setopt(m_easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
    curl_easy_setopt(m_easy, CURLOPT_WRITEDATA, this);
    if (m_request.body) {
      curl_easy_setopt(m_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
      // curl keeps this pointer and makes no copy, so m_request has to live as long as the handle.
      // The size set above lets the body contain zero bytes.
      curl_easy_setopt(m_easy, CURLOPT_POSTFIELDS, m_request.body->data());
    }
    for (const auto& [name, value] : m_request.headers) {
      m_headers = curl_slist_append(m_headers, (name + ": " + value).c_str());
    }
    curl_easy_setopt(m_easy, CURLOPT_HTTPHEADER, m_headers);
  }

  std::map<std::string, std::string> ReplyHeaders() const {
    constexpr int kLastRequest = -1;
    std::map<std::string, std::string> headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(m_easy, CURLH_HEADER, kLastRequest, header)) != nullptr) {
      std::string name = header->name;
      for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
      // When a name comes more than once, the last value replaces the earlier ones.
      headers[name] = header->value;
    }
    return headers;
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Finish reports
    // as too large. With a limit of 10 and 8 bytes received, 2 more are taken and 3 are refused.
    if (exchange.m_received.size() + count > exchange.m_request.sizeLimit) return 0;
    exchange.m_received.append(bytes, count);
    return count;
  }

  CURLM* m_multi;
  WebRequest m_request;
  Purpose m_purpose;
  std::weak_ptr<WebResponse> m_response;
  CURL* m_easy = curl_easy_init();
  curl_slist* m_headers = nullptr;
  std::string m_received;
  bool m_finished = false;
};

class CurlWebClient final : public WebClient {
 public:
  ~CurlWebClient() override {
    if (m_multi == nullptr) return;
    // Each exchange takes itself off the multi handle as it is destroyed, so they must go while
    // that handle still exists.
    m_exchanges.clear();
    curl_multi_cleanup(m_multi);
    curl_global_cleanup();
  }

  WebTransfer Send(WebRequest request) override { return Begin(std::move(request), Purpose::kFetch); }
  WebTransfer Ping(const std::string& address) override { return Begin({.url = "http://" + address}, Purpose::kPing); }

  std::optional<double> SecondsToNextPoll() const override {
    if (m_exchanges.empty()) return std::nullopt;
    long milliseconds = -1;
    curl_multi_timeout(m_multi, &milliseconds);
    // curl gives -1 when it has no time set; 250 becomes 0.25 seconds.
    if (milliseconds >= 0) return static_cast<double>(milliseconds) / 1000;
    // Requests that wait on neither a socket nor a time are moved on in every frame, rather than forgotten.
    return Sockets().empty() ? std::optional(0.0) : std::nullopt;
  }

  void AddSocketsToWatch(WatchedSockets& sockets) const override {
    if (m_exchanges.empty()) return;
    const WatchedSockets mine = Sockets();
    sockets.insert(sockets.end(), mine.begin(), mine.end());
  }

  void Poll() override {
    if (m_exchanges.empty()) return;
    // Abandoned requests go first, so that curl does no more work for them.
    DropThoseOver();
    int count = 0;
    curl_multi_perform(m_multi, &count);
    // Exchanges are only marked here and dropped after the loop: removing a handle would
    // invalidate the message that is being read.
    while (const CURLMsg* message = curl_multi_info_read(m_multi, &count)) {
      for (Exchange& exchange : m_exchanges) {
        if (message->msg == CURLMSG_DONE && exchange.Owns(message->easy_handle)) exchange.Finish(message->data.result);
      }
    }
    DropThoseOver();
  }

 private:
  WebTransfer Begin(WebRequest request, Purpose purpose) {
    if (m_multi == nullptr) {
      curl_global_init(CURL_GLOBAL_DEFAULT);
      m_multi = curl_multi_init();
    }
    auto response = std::make_shared<WebResponse>();
    m_exchanges.emplace_back(m_multi, std::move(request), purpose, response);
    return response;
  }

  WatchedSockets Sockets() const {
    fd_set reading;
    fd_set writing;
    fd_set failing;
    FD_ZERO(&reading);
    FD_ZERO(&writing);
    FD_ZERO(&failing);
    // Stays -1 when curl has no socket to show, and then the loop below does not run.
    int highest = -1;
    WatchedSockets sockets;
    if (curl_multi_fdset(m_multi, &reading, &writing, &failing, &highest) != CURLM_OK) return sockets;
    for (int fd = 0; fd <= highest; ++fd) {
      const bool forWriting = FD_ISSET(fd, &writing) != 0;
      if (forWriting || FD_ISSET(fd, &reading) != 0 || FD_ISSET(fd, &failing) != 0) sockets.push_back({fd, forWriting});
    }
    return sockets;
  }

  void DropThoseOver() {
    m_exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
  }

  CURLM* m_multi = nullptr;
  // A list, because its elements keep their address while others come and go.
  std::list<Exchange> m_exchanges;
};

}  // namespace

std::shared_ptr<WebClient> MakeCurlWebClient() { return std::make_shared<CurlWebClient>(); }

}  // namespace skarnel::platform
