#pragma once
// A name lookup on a thread of its own, so that a slow or silent resolver never holds
// the caller: start it, poll it each tick, and give up on it at any time. A job given
// up on finishes on its own thread, which lets go of what it shares last.

#include <netinet/in.h>

#include <memory>

class tesk_dns_lookup_job
{
public:
  static constexpr int name_capacity = 256;   // host name with its NUL

  // Lookup states (poll()).
  static constexpr int pending = 0;
  static constexpr int resolved = 1;
  static constexpr int failed = -1;

  tesk_dns_lookup_job() = default;
  ~tesk_dns_lookup_job() { abandon(); }
  tesk_dns_lookup_job(const tesk_dns_lookup_job&) = delete;
  tesk_dns_lookup_job& operator=(const tesk_dns_lookup_job&) = delete;

  // Starts looking up name (a dotted address is converted at once, an empty or
  // over-long name fails at once); a lookup still running is abandoned first.
  void start(const char* name);
  // pending, resolved (the address is in *address: family and IPv4 address) or failed.
  int poll(sockaddr_in* address);
  // Forgets the running lookup; its thread frees what it shares when it ends.
  void abandon();

private:
  struct shared;

  std::shared_ptr<shared> job_;
};
