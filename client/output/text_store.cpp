#include "client/output/text_store.h"

#include <cstdlib>
#include <cstring>
#include <utility>

tesk_text_store::~tesk_text_store()
{
  clear();
}

char* tesk_text_store::reserve(int count)
{
  if (count <= 0)
    return nullptr;
  if (fill_ && limit_ - fill_ >= count)
    return fill_;
  // A large piece gets a block of its own; the current block stays current.
  if (count > block_bytes / 4) {
    char* own = (char*)malloc(count);
    if (!own)
      abort();
    blocks_.insert(blocks_.end() - (blocks_.empty() ? 0 : 1), own);
    allocated_ += count;
    return own;
  }
  char* block = (char*)malloc(block_bytes);
  if (!block)
    abort();
  blocks_.push_back(block);
  allocated_ += block_bytes;
  fill_ = block;
  limit_ = block + block_bytes;
  return fill_;
}

void tesk_text_store::commit(const char* start, int used)
{
  if (start == fill_ && used > 0)
    fill_ += used;
}

const char* tesk_text_store::append(const char* bytes, int count)
{
  char* target = reserve(count);
  if (!target)
    return nullptr;
  memcpy(target, bytes, count);
  commit(target, count);
  return target;
}

void tesk_text_store::clear()
{
  for (char* block : blocks_)
    free(block);
  blocks_.clear();
  fill_ = nullptr;
  limit_ = nullptr;
  allocated_ = 0;
}

void tesk_text_store::swap(tesk_text_store& other)
{
  blocks_.swap(other.blocks_);
  std::swap(fill_, other.fill_);
  std::swap(limit_, other.limit_);
  std::swap(allocated_, other.allocated_);
}
