#pragma once
// A TCP server on 127.0.0.1 that answers every connection with a handler the
// test writes: for responses no real server would send (cuts, stalls, lies).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class scripted_http_server
{
public:
  // Gets the connection's descriptor after the request's header block was read.
  typedef std::function<void(scripted_http_server& server, int fd, const std::string& request)> handler;

  explicit scripted_http_server(handler respond);
  ~scripted_http_server();   // stops accepting, ends a stalled handler, joins
  scripted_http_server(const scripted_http_server&) = delete;
  scripted_http_server& operator=(const scripted_http_server&) = delete;

  int port() const { return port_; }
  std::vector<std::string> requests();            // header blocks received so far

  // Handler helpers.
  static bool send_all(int fd, const std::string& bytes);
  // Sends bytes in pieces of at most piece bytes with a short pause between them.
  static bool send_in_pieces(int fd, const std::string& bytes, size_t piece);
  // Waits until the server is being stopped or ms pass; true when stopping.
  bool wait_for_stop(int ms);

private:
  void run();

  handler respond_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A complete response with a Content-Length for body.
std::string http_response(int status, const std::string& reason, const std::string& body,
                          const std::string& extra_fields = "");
