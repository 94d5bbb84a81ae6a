#pragma once
// A growable array of untyped pointers that needs no heap block for its first 64
// entries. It does not own what the pointers point to.

class VoidPointerArray
{
public:
  static constexpr int inline_capacity = 64;
  static constexpr int max_capacity = 1 << 28;   // growth stops here

  VoidPointerArray();
  ~VoidPointerArray();
  VoidPointerArray(const VoidPointerArray&) = delete;
  VoidPointerArray& operator=(const VoidPointerArray&) = delete;

  // Appends item, doubling the storage when full; 0 when no room could be made.
  int push(const void* item);
  int get_count() const { return count; }
  int get_capacity() const { return capacity; }
  // The entry at index, or null outside 0..count-1.
  void* get(int index) const { return index >= 0 && index < count ? items[index] : nullptr; }

private:
  void* inline_items[inline_capacity];
  void** items;   // inline_items until the first growth
  int capacity;
  int count;
};

// The same with typed entries.
template <class T>
class PointerArray
{
public:
  int push(T* item) { return array.push(item); }
  int get_count() const { return array.get_count(); }
  int get_capacity() const { return array.get_capacity(); }
  T* get(int index) const { return static_cast<T*>(array.get(index)); }
  T* operator[](int index) const { return get(index); }

private:
  VoidPointerArray array;
};
