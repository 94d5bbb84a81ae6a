#include "tesk_core/pointer_array.h"

#include <cstdlib>
#include <cstring>

VoidPointerArray::VoidPointerArray() : items(inline_items), capacity(inline_capacity), count(0)
{
}

VoidPointerArray::~VoidPointerArray()
{
  if (items != inline_items)
    free(items);
}

int VoidPointerArray::push(const void* item)
{
  if (count >= capacity) {
    if (capacity >= max_capacity)
      return 0;
    int grown = capacity * 2;
    void** block = (void**)malloc(sizeof(void*) * (size_t)grown);
    if (!block)
      return 0;
    memcpy(block, items, sizeof(void*) * (size_t)count);
    if (items != inline_items)
      free(items);
    items = block;
    capacity = grown;
  }
  items[count++] = const_cast<void*>(item);
  return 1;
}
