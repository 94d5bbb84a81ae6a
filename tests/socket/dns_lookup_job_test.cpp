#include "support/poll_until.h"
#include "tesk_socket/dns_lookup_job.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <string>

TEST(DnsLookupJob, DottedAddressIsReadyAtOnce)
{
  tesk_dns_lookup_job job;
  job.start("10.0.0.1");
  sockaddr_in address{};
  ASSERT_EQ(tesk_dns_lookup_job::resolved, job.poll(&address));
  EXPECT_EQ(AF_INET, address.sin_family);
  EXPECT_EQ(inet_addr("10.0.0.1"), address.sin_addr.s_addr);
}

TEST(DnsLookupJob, NameIsLookedUpOnItsOwnThread)
{
  tesk_dns_lookup_job job;
  job.start("localhost");
  sockaddr_in address{};
  int state = tesk_dns_lookup_job::pending;
  ASSERT_TRUE(poll_until([] {}, [&] { return (state = job.poll(&address)) != tesk_dns_lookup_job::pending; }, 5000, 5));
  ASSERT_EQ(tesk_dns_lookup_job::resolved, state);
  EXPECT_EQ(htonl(INADDR_LOOPBACK), address.sin_addr.s_addr);
}

TEST(DnsLookupJob, UnusableNamesFail)
{
  for (const std::string& name : {std::string(""), std::string(300, 'a')}) {
    tesk_dns_lookup_job job;
    job.start(name.c_str());
    EXPECT_EQ(tesk_dns_lookup_job::failed, job.poll(nullptr));
  }
  tesk_dns_lookup_job never_started;
  EXPECT_EQ(tesk_dns_lookup_job::failed, never_started.poll(nullptr));
}

// Giving up on a lookup, or starting another, leaves the running one to end on its own.
TEST(DnsLookupJob, AbandonedLookupsEndOnTheirOwn)
{
  for (int i = 0; i < 20; i++) {
    tesk_dns_lookup_job job;
    job.start("localhost");
    job.start("localhost");
  }
  tesk_dns_lookup_job last;
  last.start("localhost");
  int state = tesk_dns_lookup_job::pending;
  EXPECT_TRUE(poll_until([] {}, [&] { return (state = last.poll(nullptr)) != tesk_dns_lookup_job::pending; }, 5000, 5));
}
