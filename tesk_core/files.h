#pragma once
// Files and directories: line reading, directory creation with a write probe,
// advisory locks between processes, and file tests.

#include <cstdio>

class Buffer;

// Reads up to a newline, carriage return, NUL or end of file (consumed); keeps at
// most len - 1 characters. Returns length + 1, or 0 at end of file before any character.
int fget_line(FILE* file, char* buf, int len);

// Creates each directory named before a "/" or "\\" in path; the last component is
// created only when the path ends with a separator. 1 on success; on failure the
// failing prefix is appended to errors (if given) and 0 returned.
int tesk_recursive_mkdir(const char* path, int mode, Buffer* errors);

// Creates dir (mode 0700) and proves it writable with a probe file; 1 when it is.
int tesk_create_and_check_writeable_directory(const char* dir, int mode, Buffer* errors);

// Creates and removes tesk_writeable_probe_name inside the open folder, never
// through a link planted at that name; 1 when that worked.
int tesk_probe_writable_folder(int folder);

// Name of the probe file created and removed in a directory to prove it writable.
extern const char* const tesk_writeable_probe_name;

// Opens (creating, 0600, never through a symbolic link) and locks path exclusively
// without waiting; descriptor or -1.
int tesk_try_get_file_lock(const char* path);
// Unlocks and closes a descriptor from tesk_try_get_file_lock; 0 for a negative one.
int tesk_release_file_lock(int fd);

int tesk_filename_is_regular_file(const char* path);
int tesk_chdir(const char* path);
