#include "tesk_socket/socket_data_queue.h"

#include <gtest/gtest.h>
#include <string>

TEST(SocketDataQueue, FullBlockThenSecondBlock)
{
  tesk_socket_data_queue queue;
  std::string bytes(tesk_socket_queue_block_size, 'x');
  EXPECT_EQ(tesk_socket_queue_block_size, queue.store(bytes.data(), (int)bytes.size()));
  EXPECT_EQ(1, queue.block_count());
  EXPECT_EQ(1, queue.store('y'));
  EXPECT_EQ(2, queue.block_count());
}

TEST(SocketDataQueue, ReadsInOrderAndReturnsConsumedBlocksToThePool)
{
  tesk_socket_data_queue queue;
  std::string bytes;
  for (int i = 0; i < 10000; i++)
    bytes += (char)('a' + i % 26);
  ASSERT_EQ(10000, queue.store(bytes.data(), (int)bytes.size()));
  int pool_before = tesk_socket_queue_pool_size();
  std::string out;
  char block[4000];
  int sizes[3];
  for (int& size : sizes) {
    size = queue.read_block(block, sizeof block);
    out.append(block, size);
  }
  EXPECT_EQ(4000, sizes[0]);
  EXPECT_EQ(4000, sizes[1]);
  EXPECT_EQ(2000, sizes[2]);
  EXPECT_EQ(bytes, out);
  EXPECT_EQ(pool_before + 2, tesk_socket_queue_pool_size());
  EXPECT_EQ(0, queue.read_block(block, sizeof block));
}

TEST(SocketDataQueue, DrainedQueueKeepsWritingIntoItsLastBlock)
{
  tesk_socket_data_queue queue;
  queue.store("abc");
  char out[8];
  EXPECT_EQ(3, queue.read_block(out, sizeof out));
  EXPECT_EQ(1, queue.is_empty());
  queue.store("de");
  EXPECT_EQ(1, queue.block_count());
  EXPECT_EQ(2, queue.read_block(out, sizeof out));
  EXPECT_EQ(0, memcmp(out, "de", 2));
}

TEST(SocketDataQueue, StoringTextStopsAtItsNul)
{
  tesk_socket_data_queue queue;
  const char text[] = "ab\0cd";
  EXPECT_EQ(2, queue.store(text));
  char out[8];
  EXPECT_EQ(2, queue.read_block(out, sizeof out));
}

TEST(SocketDataQueue, BlockLimitRefusesFurtherBytes)
{
  tesk_socket_data_queue queue;
  queue.set_block_limit(1);
  std::string bytes(tesk_socket_queue_block_size + 10, 'z');
  EXPECT_EQ(tesk_socket_queue_block_size, queue.store(bytes.data(), (int)bytes.size()));
  EXPECT_EQ(1, queue.limit_reached());
}

TEST(SocketDataQueue, ClearReturnsEveryBlock)
{
  int pool_before;
  {
    tesk_socket_data_queue queue;
    std::string bytes(3 * tesk_socket_queue_block_size, 'q');
    queue.store(bytes.data(), (int)bytes.size());
    pool_before = tesk_socket_queue_pool_size();
    queue.clear();
    EXPECT_EQ(pool_before + 3, tesk_socket_queue_pool_size());
    EXPECT_EQ(1, queue.is_empty());
  }
  EXPECT_EQ(pool_before + 3, tesk_socket_queue_pool_size());
}
