#include "support/log_capture.h"
#include "tesk_core/memory_pool.h"
#include "tesk_core/pointer_array.h"
#include "tesk_core/pointer_hash_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

TEST(PointerArray, GrowsPastTheInlineBlockKeepingIndices)
{
  std::vector<int> values(1000);
  PointerArray<int> array;
  for (int i = 0; i < 64; i++)
    ASSERT_EQ(1, array.push(&values[i]));
  EXPECT_EQ(64, array.get_capacity());
  array.push(&values[64]);
  EXPECT_EQ(128, array.get_capacity());
  EXPECT_EQ(65, array.get_count());
  for (int i = 65; i < 1000; i++)
    array.push(&values[i]);
  EXPECT_EQ(1024, array.get_capacity());
  for (int i = 0; i < 1000; i++)
    ASSERT_EQ(&values[i], array[i]) << i;
}

TEST(PointerArray, OutsideTheEntriesIsNull)
{
  int value = 0;
  VoidPointerArray array;
  array.push(&value);
  array.push(nullptr);
  EXPECT_EQ(&value, array.get(0));
  EXPECT_EQ(nullptr, array.get(1));
  EXPECT_EQ(nullptr, array.get(2));
  EXPECT_EQ(nullptr, array.get(-1));
  EXPECT_EQ(2, array.get_count());
}

namespace {

struct record
{
  std::string name;
  uint32_t forced_hash;   // used by the colliding hash
};

uint32_t record_hash(const hash_table_thing* thing)
{
  return calc_string_uint32_hash(reinterpret_cast<const record*>(thing)->name.c_str());
}

uint32_t name_hash(const hash_table_key* key)
{
  return calc_string_uint32_hash(reinterpret_cast<const char*>(key));
}

int name_matches(const hash_table_thing* thing, const hash_table_key* key)
{
  return reinterpret_cast<const record*>(thing)->name == reinterpret_cast<const char*>(key);
}

uint32_t forced_record_hash(const hash_table_thing* thing)
{
  return reinterpret_cast<const record*>(thing)->forced_hash;
}

uint32_t zero_key_hash(const hash_table_key*)
{
  return 0;
}

hash_table_thing* thing(record& r)
{
  return reinterpret_cast<hash_table_thing*>(&r);
}

const hash_table_key* key(const char* name)
{
  return reinterpret_cast<const hash_table_key*>(name);
}

}  // namespace

TEST(HashTable, DoublesWhenMoreThanHalfFullAndStillFindsAll)
{
  std::vector<record> records(600);
  VoidPointerHashTable table(record_hash, name_hash, name_matches);
  for (int i = 0; i < 600; i++) {
    records[i].name = "file/" + std::to_string(i);
    ASSERT_EQ(1, table.add(thing(records[i])));
    if (i == 128) {
      EXPECT_EQ(256u, table.get_capacity()) << "129 entries still fit";
    }
    if (i == 129) {
      EXPECT_EQ(512u, table.get_capacity()) << "the add after 129 doubles first";
    }
  }
  EXPECT_EQ(600, table.get_count());
  EXPECT_EQ(2048u, table.get_capacity());
  for (int i = 0; i < 600; i++)
    ASSERT_EQ(thing(records[i]), table.get(key(records[i].name.c_str()))) << i;
  EXPECT_EQ(nullptr, table.get(key("file/600")));
}

TEST(HashTable, DuplicateIsRefusedAndLogged)
{
  record r{"a", 0};
  VoidPointerHashTable table(record_hash, name_hash, name_matches);
  log_capture log(1);
  EXPECT_EQ(1, table.add(thing(r)));
  EXPECT_EQ(0, table.add(thing(r)));
  EXPECT_EQ(1, table.get_count());
  EXPECT_EQ("Error in VoidPointerHashTable::add(), attempt to add duplicate thing.\n", log.text());
  EXPECT_EQ(1, table.remove(thing(r)));
  EXPECT_EQ(nullptr, table.get(key("a")));
}

TEST(HashTable, CollidingThingsAreToldApartByTheCompareFunction)
{
  std::vector<record> records = {{"x", 7}, {"y", 7}, {"z", 7 + 256}};
  VoidPointerHashTable table(forced_record_hash, zero_key_hash, name_matches);
  // Keys hash to 0: only a thing in bucket 0 can be found.
  for (record& r : records)
    table.add(thing(r));
  EXPECT_EQ(nullptr, table.get(key("x")));

  VoidPointerHashTable same_bucket(forced_record_hash, [](const hash_table_key*) { return 7u; }, name_matches);
  for (record& r : records)
    same_bucket.add(thing(r));
  EXPECT_EQ(thing(records[0]), same_bucket.get(key("x")));
  EXPECT_EQ(thing(records[1]), same_bucket.get(key("y")));
  EXPECT_EQ(thing(records[2]), same_bucket.get(key("z")));
}

TEST(HashTable, RemoveComparesPointersNotKeys)
{
  record first{"same", 0}, second{"same", 0}, absent{"same", 0};
  VoidPointerHashTable table(record_hash, name_hash, name_matches);
  table.add(thing(first));
  table.add(thing(second));
  EXPECT_EQ(0, table.remove(thing(absent)));
  EXPECT_EQ(thing(second), table.get(key("same"))) << "newest at the front of its bucket";
  EXPECT_EQ(1, table.remove(thing(second)));
  EXPECT_EQ(thing(first), table.get(key("same")));
  EXPECT_EQ(0, table.remove(thing(second)));
  EXPECT_EQ(1, table.get_count());
}

TEST(HashTable, CrowdedBucketIsLoggedButStillTaken)
{
  std::vector<record> records(53);
  for (int i = 0; i < 53; i++)
    records[i] = {"r" + std::to_string(i), 5};
  VoidPointerHashTable table(forced_record_hash, name_hash, name_matches);
  log_capture log(1);
  for (record& r : records)
    ASSERT_EQ(1, table.add(thing(r)));
  EXPECT_EQ("Error in VoidPointerHashTable::add(), found 51 things in bucket 5.\n"
            "Error in VoidPointerHashTable::add(), found 52 things in bucket 5.\n",
            log.text());
  EXPECT_EQ(53, table.get_count());
}

TEST(HashTable, ClearKeepsTheCapacity)
{
  std::vector<record> records(200);
  VoidPointerHashTable table(record_hash, name_hash, name_matches);
  for (int i = 0; i < 200; i++) {
    records[i].name = std::to_string(i);
    table.add(thing(records[i]));
  }
  unsigned capacity = table.get_capacity();
  table.clear();
  EXPECT_EQ(0, table.get_count());
  EXPECT_EQ(capacity, table.get_capacity());
  EXPECT_EQ(nullptr, table.get(key("5")));
  EXPECT_EQ(1, table.add(thing(records[5])));
  EXPECT_EQ(thing(records[5]), table.get(key("5")));
}

TEST(StringHash, KnownValues)
{
  // Worked out apart from this code: the one-at-a-time steps from seed 0x5D3B915D over
  // the bytes, then the four length bytes lowest first, then the final mix.
  struct { const char* text; uint32_t hash; } cases[] = {
      {"", 0x1AAD0981u},
      {"a", 0x5A8F2298u},
      {"sounds/door.ogg", 0xBDAF8318u},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.hash, calc_string_uint32_hash(c.text)) << '"' << c.text << '"';
  EXPECT_EQ(calc_string_uint32_hash(""), calc_string_uint32_hash(nullptr));
}

namespace {

int allocations()
{
  int count = 0;
  tesk_bulk_allocate_get_chunk_statistics(nullptr, &count);
  return count;
}

}  // namespace

TEST(MemoryPool, HandsOutAWholeBlockBeforeRefilling)
{
  tesk_memory_pool<char[40]> pool("forty", 262144);
  int bytes_before = 0, before = 0;
  tesk_bulk_allocate_get_chunk_statistics(&bytes_before, &before);
  std::set<char*> seen;
  for (int i = 0; i < 6553; i++) {
    char* object = (char*)pool.take();
    ASSERT_EQ(0u, (uintptr_t)object % 8);
    memset(object, i & 255, 40);
    seen.insert(object);
  }
  int bytes_after = 0, after = 0;
  tesk_bulk_allocate_get_chunk_statistics(&bytes_after, &after);
  EXPECT_EQ(before + 1, after);
  EXPECT_EQ(6553 * 40, bytes_after - bytes_before);
  EXPECT_EQ(6553u, seen.size());
  // Distinct and non-overlapping: objects 40 bytes apart in one block.
  EXPECT_EQ(6552 * 40, *seen.rbegin() - *seen.begin());
  pool.take();
  EXPECT_EQ(before + 2, allocations());
}

TEST(MemoryPool, GivenBackObjectsAreReusedFirst)
{
  tesk_memory_pool<double> pool("double", 64);
  void* a = pool.take();
  void* b = pool.take();
  int before = allocations();
  pool.give_back(a);
  pool.give_back(b);
  EXPECT_EQ(b, pool.take());
  EXPECT_EQ(a, pool.take());
  EXPECT_EQ(before, allocations());
}

TEST(MemoryPool, SizesRoundUpToEightAndSmallBlocksHoldOne)
{
  void* first = tesk_bulk_allocate(13, "thirteen", 48);
  void* second = *(void**)first;
  EXPECT_EQ(16, (char*)second - (char*)first);
  void* third = *(void**)second;
  void* fourth = *(void**)third;
  EXPECT_NE(nullptr, third);
  EXPECT_EQ(nullptr, fourth);

  void* single = tesk_bulk_allocate(100, "large", 10);
  EXPECT_EQ(nullptr, *(void**)single);
}
