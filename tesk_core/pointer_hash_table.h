#pragma once
// A chained hash table of untyped pointers, driven by the caller's hash and compare
// functions. It owns its nodes, not the things they point to.

#include <cstdint>

// Opaque to the table: callers cast their own records and keys to these.
struct hash_table_thing;
struct hash_table_key;

typedef uint32_t (*hash_table_thing_hash)(const hash_table_thing* thing);
typedef uint32_t (*hash_table_key_hash)(const hash_table_key* key);
// Non-zero when thing has that key.
typedef int (*hash_table_matches)(const hash_table_thing* thing, const hash_table_key* key);

class VoidPointerHashTable
{
public:
  static constexpr unsigned initial_capacity = 256;        // buckets, a power of two
  static constexpr unsigned max_capacity = 1u << 28;       // growth stops here
  static constexpr int crowded_bucket = 51;                // adding to a bucket this full is logged

  VoidPointerHashTable(hash_table_thing_hash thing_hash, hash_table_key_hash key_hash,
                       hash_table_matches matches);
  ~VoidPointerHashTable();
  VoidPointerHashTable(const VoidPointerHashTable&) = delete;
  VoidPointerHashTable& operator=(const VoidPointerHashTable&) = delete;

  // Adds thing at the front of its bucket, doubling the table first when more than half
  // full; 0 for a thing already present or when no node could be made.
  int add(hash_table_thing* thing);
  // The first thing of the key's bucket that matches it, or null.
  hash_table_thing* get(const hash_table_key* key) const;
  // Removes this very pointer; 1 if it was there.
  int remove(const hash_table_thing* thing);
  void clear();                                // drops every node, keeps the capacity
  void expand_hash_table();                    // doubles; keeps the old table if that fails

  int get_count() const { return count; }
  unsigned get_capacity() const { return capacity; }

private:
  struct node
  {
    uint32_t hash;
    hash_table_thing* thing;
    node* next;
  };

  node** buckets;
  unsigned capacity;
  unsigned mask;
  int count;
  hash_table_thing_hash thing_hash;
  hash_table_key_hash key_hash;
  hash_table_matches matches;
};

// One-at-a-time hash of a NUL-terminated text and its length, from a fixed seed.
uint32_t calc_string_uint32_hash(const char* text);
