#include "tesk_core/memory_pool.h"

#include "tesk_core/notify.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace {

constexpr long long object_alignment = 8;

// Every block starts with this header, linking all blocks ever taken: pool memory stays
// reachable for the life of the process, as a leak checker expects of memory kept on purpose.
struct alignas(16) chunk_header
{
  chunk_header* previous;
};

std::mutex chunk_mutex;
chunk_header* all_chunks = nullptr;
long long chunk_bytes = 0;
long long chunk_allocations = 0;

void notify_allocation(const char* format, long long count, long long size, const char* type_name, int kind)
{
  char text[512];
  snprintf(text, sizeof text, format, (int)count, (int)size, (int)(count * size),
           type_name ? type_name : "");
  library_code_notify(text, kind, TESK_SOURCE_CORE);
}

void* take_chunk(long long bytes)
{
  chunk_header* chunk = (chunk_header*)malloc(sizeof(chunk_header) + (size_t)bytes);
  if (!chunk)
    return nullptr;
  std::lock_guard<std::mutex> hold(chunk_mutex);
  chunk->previous = all_chunks;
  all_chunks = chunk;
  chunk_bytes += bytes;
  chunk_allocations++;
  return chunk + 1;
}

int clamp_to_int(long long value)
{
  return value > INT_MAX ? INT_MAX : (int)value;
}

}  // namespace

void* tesk_bulk_allocate(int object_size, const char* type_name, int bulk_bytes)
{
  long long size = object_size < 1 ? 1 : object_size;
  size = (size + object_alignment - 1) / object_alignment * object_alignment;
  long long count = bulk_bytes > 0 ? bulk_bytes / size : 0;
  if (count < 1)
    count = 1;
  notify_allocation("Allocating %6d objects of size %6d (%9d bytes), type '%s'", count, size, type_name,
                    TESK_NOTIFY_INFO);
  char* block = (char*)take_chunk(count * size);
  if (!block) {
    notify_allocation("Error in tesk_bulk_allocate(), malloc failed for %6d objects of size %6d (%9d bytes), "
                      "type '%s'.  Trying single object.",
                      count, size, type_name, TESK_NOTIFY_ERROR);
    count = 1;
    block = (char*)take_chunk(size);
    if (!block) {
      notify_allocation("Error in tesk_bulk_allocate(), malloc failed for %6d objects of size %6d (%9d bytes), "
                        "type '%s'.  Failing and exiting.",
                        count, size, type_name, TESK_NOTIFY_ERROR);
      exit(1);
    }
  }
  for (long long i = 0; i < count; i++) {
    char* object = block + i * size;
    *(void**)object = i + 1 < count ? object + size : nullptr;
  }
  return block;
}

void tesk_bulk_allocate_get_chunk_statistics(int* bytes, int* allocations)
{
  std::lock_guard<std::mutex> hold(chunk_mutex);
  if (bytes)
    *bytes = clamp_to_int(chunk_bytes);
  if (allocations)
    *allocations = clamp_to_int(chunk_allocations);
}

tesk_memory_pool_base::tesk_memory_pool_base(int size, const char* name, int bulk)
    : head(nullptr), type_name(name), bulk_bytes(bulk), object_size(size)
{
}

void tesk_memory_pool_base::bulk_allocate()
{
  head = tesk_bulk_allocate(object_size, type_name, bulk_bytes);
}

void* tesk_memory_pool_base::take()
{
  if (!head)
    bulk_allocate();
  void* object = head;
  head = *(void**)object;
  return object;
}

void tesk_memory_pool_base::give_back(void* object)
{
  if (!object)
    return;
  *(void**)object = head;
  head = object;
}
