// The queue of maps waiting for an animation: order kept, sizes bounded.
#include "client/map/map_queue.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string pop(tesk_map_queue& q)
{
  char out[tesk_map_queue::max_payload + 1];
  int n = q.pop(out);
  if (n < 0)
    return "<empty>";
  EXPECT_EQ(0, out[n]);
  return std::string(out, n);
}

TEST(MapQueue, KeepsArrivalOrder)
{
  tesk_map_queue q;
  EXPECT_EQ("<empty>", pop(q));
  EXPECT_EQ(1, q.push("first", 5));
  EXPECT_EQ(1, q.push("second", 6));
  EXPECT_EQ(1, q.push("", 0));
  EXPECT_EQ(3, q.size());
  EXPECT_EQ("first", pop(q));
  EXPECT_EQ("second", pop(q));
  EXPECT_EQ("", pop(q));
  EXPECT_EQ("<empty>", pop(q));
}

TEST(MapQueue, CutsAnOverlongPayloadAndSaysSo)
{
  tesk_map_queue q;
  log_capture log;
  std::string big(5000, 'x');
  big[4078] = 'y';
  EXPECT_EQ(0, q.push(big.data(), (int)big.size()));
  EXPECT_TRUE(log.contains("queue_socket_data() - automap too big, got len 5000.")) << log.text();
  std::string got = pop(q);
  EXPECT_EQ(4079u, got.size());
  EXPECT_EQ('y', got.back());
}

TEST(MapQueue, AFloodDropsTheOldestAndStaysBounded)
{
  tesk_map_queue q;
  log_capture log;
  for (int i = 0; i < 1000; i++) {
    std::string p = "map " + std::to_string(i);
    q.push(p.data(), (int)p.size());
    EXPECT_LE(q.size(), tesk_map_queue::max_entries);
  }
  EXPECT_EQ(tesk_map_queue::max_entries, q.size());
  EXPECT_EQ("map " + std::to_string(1000 - tesk_map_queue::max_entries), pop(q));
  EXPECT_TRUE(log.contains("the oldest dropped"));
  q.clear();
  EXPECT_EQ(0, q.size());
  EXPECT_EQ("<empty>", pop(q));
}

}  // namespace
