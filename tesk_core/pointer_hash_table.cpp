#include "tesk_core/pointer_hash_table.h"

#include "tesk_core/notify.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A bucket grown past what a good hash gives: worth a line in the log, not a refusal.
constexpr int crowded_bucket_notice_kind = 8;
constexpr uint32_t string_hash_seed = 0x5D3B915D;

void notify(const char* text, int kind)
{
  library_code_notify(text, kind, TESK_SOURCE_CORE);
}

uint32_t one_at_a_time_step(uint32_t h, unsigned char byte)
{
  h += byte;
  h += h << 10;
  h ^= h >> 6;
  return h;
}

}  // namespace

VoidPointerHashTable::VoidPointerHashTable(hash_table_thing_hash thing_hash_function,
                                           hash_table_key_hash key_hash_function,
                                           hash_table_matches matches_function)
    : buckets(nullptr),
      capacity(initial_capacity),
      mask(initial_capacity - 1),
      count(0),
      thing_hash(thing_hash_function),
      key_hash(key_hash_function),
      matches(matches_function)
{
  buckets = (node**)calloc(capacity, sizeof(node*));
  if (!buckets)
    notify("Error in VoidPointerHashTable(), initial table alloc failed.", TESK_NOTIFY_ERROR);
}

VoidPointerHashTable::~VoidPointerHashTable()
{
  clear();
  free(buckets);
}

int VoidPointerHashTable::add(hash_table_thing* thing)
{
  if (!buckets)
    return 0;
  if ((unsigned)count > capacity / 2)
    expand_hash_table();
  uint32_t hash = thing_hash(thing);
  unsigned index = hash & mask;
  int in_bucket = 0;
  for (node* n = buckets[index]; n; n = n->next) {
    if (n->thing == thing) {
      notify("Error in VoidPointerHashTable::add(), attempt to add duplicate thing.",
             TESK_NOTIFY_BAD_CALL);
      return 0;
    }
    in_bucket++;
  }
  if (in_bucket >= crowded_bucket) {
    char text[128];
    snprintf(text, sizeof text, "Error in VoidPointerHashTable::add(), found %d things in bucket %d.",
             in_bucket, (int)index);
    notify(text, crowded_bucket_notice_kind);
  }
  node* n = (node*)malloc(sizeof(node));
  if (!n)
    return 0;
  n->hash = hash;
  n->thing = thing;
  n->next = buckets[index];
  buckets[index] = n;
  count++;
  return 1;
}

hash_table_thing* VoidPointerHashTable::get(const hash_table_key* key) const
{
  if (!buckets)
    return nullptr;
  for (node* n = buckets[key_hash(key) & mask]; n; n = n->next)
    if (matches(n->thing, key))
      return n->thing;
  return nullptr;
}

int VoidPointerHashTable::remove(const hash_table_thing* thing)
{
  if (!buckets)
    return 0;
  for (node** link = &buckets[thing_hash(thing) & mask]; *link; link = &(*link)->next) {
    node* n = *link;
    if (n->thing == thing) {
      *link = n->next;
      free(n);
      count--;
      return 1;
    }
  }
  return 0;
}

void VoidPointerHashTable::clear()
{
  if (!buckets)
    return;
  for (unsigned i = 0; i < capacity; i++) {
    node* n = buckets[i];
    while (n) {
      node* next = n->next;
      free(n);
      n = next;
    }
    buckets[i] = nullptr;
  }
  count = 0;
}

void VoidPointerHashTable::expand_hash_table()
{
  if (!buckets)
    return;
  unsigned grown = capacity * 2;
  node** table = grown <= max_capacity ? (node**)calloc(grown, sizeof(node*)) : nullptr;
  if (!table) {
    char text[160];
    snprintf(text, sizeof text,
             "Error in VoidPointerHashTable::expand_hash_table(), unable to allocate table of size %d.  "
             "Using old table.",
             (int)grown);
    notify(text, TESK_NOTIFY_FAILURE);
    return;
  }
  unsigned grown_mask = grown - 1;
  for (unsigned i = 0; i < capacity; i++) {
    node* n = buckets[i];
    while (n) {
      node* next = n->next;
      unsigned index = n->hash & grown_mask;
      n->next = table[index];
      table[index] = n;
      n = next;
    }
  }
  free(buckets);
  buckets = table;
  capacity = grown;
  mask = grown_mask;
}

uint32_t calc_string_uint32_hash(const char* text)
{
  uint32_t h = string_hash_seed;
  size_t length = 0;
  if (text) {
    for (const unsigned char* p = (const unsigned char*)text; *p; p++)
      h = one_at_a_time_step(h, *p);
    length = strlen(text);
  }
  uint32_t n = (uint32_t)length;
  for (int i = 0; i < 4; i++)
    h = one_at_a_time_step(h, (unsigned char)(n >> (8 * i)));
  h += h << 3;
  h ^= h >> 11;
  h += h << 15;
  return h;
}
