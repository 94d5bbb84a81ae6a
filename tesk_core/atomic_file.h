#pragma once
// Replaces a file as a whole. Output goes to a temporary file beside the target;
// only when every write, the flush to disk and the close succeeded is it renamed
// over the target. A crash or a full disk at any moment leaves the old file or
// the new one, never a mixture or a truncated file.

#include "tesk_core/buffer.h"

#include <cstdio>

class tesk_atomic_file
{
public:
  tesk_atomic_file() = default;
  ~tesk_atomic_file() { abandon(); }
  tesk_atomic_file(const tesk_atomic_file&) = delete;
  tesk_atomic_file& operator=(const tesk_atomic_file&) = delete;

  // Creates the temporary file (mode 0600) in target's folder; 1 on success.
  int open(const char* target);
  // Where to write; null unless open.
  FILE* file() const { return file_; }
  // Checks, flushes to disk, closes and renames over the target; 1 when the
  // target now holds everything written. On 0 the target is untouched.
  int commit();
  // Closes and removes the temporary file; the target is untouched.
  void abandon();
  const char* target() const { return target_.text(); }

private:
  FILE* file_ = nullptr;
  Buffer target_;
  Buffer temp_;
};

// Flushes a folder's entries (a rename) to disk; 1 on success.
int tesk_sync_directory_of(const char* path);
