#pragma once
// Free-list pools for many small objects of one size: memory comes in bulk blocks, one
// system allocation per refill, and is never given back to the system.

// Takes a block for bulk_bytes / object_size objects (at least one; sizes rounded up to
// a multiple of 8) and returns the first of them, each chained to the next by its first
// 8 bytes. Exits the program with status 1 when not even one object can be had.
void* tesk_bulk_allocate(int object_size, const char* type_name, int bulk_bytes);
// Bytes and number of bulk blocks taken so far; either pointer may be null.
void tesk_bulk_allocate_get_chunk_statistics(int* bytes, int* allocations);

class tesk_memory_pool_base
{
public:
  static constexpr int default_bulk_bytes = 262144;

  tesk_memory_pool_base(int object_size, const char* type_name, int bulk_bytes);
  tesk_memory_pool_base(const tesk_memory_pool_base&) = delete;
  tesk_memory_pool_base& operator=(const tesk_memory_pool_base&) = delete;

  void bulk_allocate();              // refills the free list with a new block
  void* take();                      // pops a free object, refilling first when empty
  void give_back(void* object);      // pushes the object on the free list

protected:
  void* head;                        // the free list
  const char* type_name;             // names the type in log lines
  int bulk_bytes;                    // size of one refill
  int object_size;
};

// A pool for objects of type T; a class served by one routes its operator new and
// operator delete to take and give_back.
template <class T>
class tesk_memory_pool : public tesk_memory_pool_base
{
public:
  explicit tesk_memory_pool(const char* type_name, int bulk_bytes = default_bulk_bytes)
      : tesk_memory_pool_base((int)sizeof(T), type_name, bulk_bytes)
  {
  }
};
