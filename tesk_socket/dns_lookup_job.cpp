#include "tesk_socket/dns_lookup_job.h"

#include "tesk_socket/dns.h"

#include <atomic>
#include <cstring>
#include <thread>

// Held by the caller and the lookup thread together: whoever lets go last frees it.
struct tesk_dns_lookup_job::shared
{
  char name[name_capacity] = {};
  sockaddr_in address{};                // written by the thread before state leaves pending
  std::atomic<int> state{pending};
};

void tesk_dns_lookup_job::start(const char* name)
{
  abandon();
  job_ = std::make_shared<shared>();
  if (!name || !*name || (int)strlen(name) >= name_capacity) {
    job_->state = failed;
    return;
  }
  strcpy(job_->name, name);
  in_addr direct;
  if (tesk_dns_parse_dotted_address(name, &direct)) {
    // Nothing to wait for: no thread.
    job_->address.sin_family = AF_INET;
    job_->address.sin_addr = direct;
    job_->state = resolved;
    return;
  }
  std::shared_ptr<shared> job = job_;
  std::thread([job] {
    sockaddr_in found;
    memset(&found, 0, sizeof found);
    int ok = tesk_dns_blocking_lookup(job->name, &found);
    job->address = found;
    job->state.store(ok ? resolved : failed);
  }).detach();
}

int tesk_dns_lookup_job::poll(sockaddr_in* address)
{
  if (!job_)
    return failed;
  int state = job_->state.load();
  if (state == resolved && address) {
    address->sin_family = job_->address.sin_family;
    address->sin_addr = job_->address.sin_addr;
  }
  return state;
}

void tesk_dns_lookup_job::abandon()
{
  job_.reset();
}
