#include "tesk_socket/dns_lookup_job.h"

#include "tesk_core/threads.h"
#include "tesk_socket/dns.h"

#include <atomic>
#include <cstdio>
#include <cstring>

// Owned by the caller and the thread together: whoever lets go last frees it.
struct tesk_dns_lookup_job::shared
{
  char name[name_capacity];
  sockaddr_in address;
  std::atomic<int> state{pending};
  std::atomic<int> holders{2};

  void release()
  {
    if (holders.fetch_sub(1) == 1)
      delete this;
  }
};

void tesk_dns_lookup_job::run(void* argument)
{
  auto* job = static_cast<shared*>(argument);
  sockaddr_in found;
  memset(&found, 0, sizeof found);
  int ok = tesk_dns_blocking_lookup(job->name, &found);
  job->address = found;
  job->state.store(ok ? resolved : failed);
  job->release();
}

int tesk_dns_lookup_job::start(const char* name)
{
  abandon();
  job_ = new shared;
  memset(&job_->address, 0, sizeof job_->address);
  if (!name || !*name || (int)strlen(name) >= name_capacity) {
    job_->holders = 1;
    job_->state = failed;
    return 1;
  }
  strcpy(job_->name, name);
  in_addr direct;
  if (tesk_dns_parse_dotted_address(name, &direct)) {
    // Nothing to wait for: no thread.
    job_->holders = 1;
    job_->address.sin_family = AF_INET;
    job_->address.sin_addr = direct;
    job_->state = resolved;
    return 1;
  }
  if (!tesk_thread_create("dns lookup", run, job_)) {
    job_->holders = 1;
    job_->state = failed;
    return 0;
  }
  return 1;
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
  if (job_)
    job_->release();
  job_ = nullptr;
}
