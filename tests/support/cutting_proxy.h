#pragma once
// A relay on 127.0.0.1 in front of a test server that resets the client's
// connection once the server has sent it a set number of bytes: a connection
// lost at a chosen point of a TLS handshake or of the text that follows.

#include <atomic>
#include <mutex>
#include <thread>

class cutting_proxy
{
public:
  static constexpr long never = -1;

  explicit cutting_proxy(int target_port);
  ~cutting_proxy();   // stops relaying and joins
  cutting_proxy(const cutting_proxy&) = delete;
  cutting_proxy& operator=(const cutting_proxy&) = delete;

  int port() const { return port_; }
  // Connections accepted from now on are reset after bytes from the server (never: whole).
  void cut_after(long bytes) { cut_after_ = bytes; }
  // Bytes the server sent the client on the latest connection so far.
  long relayed_to_client() const { return relayed_; }

private:
  void run();
  void relay(int client, int server);

  int target_port_;
  int listen_fd_ = -1;
  int port_ = 0;
  std::atomic<long> cut_after_{never};
  std::atomic<long> relayed_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
