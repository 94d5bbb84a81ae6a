#pragma once
// Keeps a file that could not be read, so that writing fresh settings never
// destroys what the player might still recover by hand.

class Buffer;

// Renames path to path + ".bad", or ".bad2" ... ".bad99" when those exist;
// never replaces an earlier backup. 1 on success (the new name appended to
// backup_path if given), 0 when path is missing or no free name was found.
int tesk_keep_unreadable_file(const char* path, Buffer* backup_path);
