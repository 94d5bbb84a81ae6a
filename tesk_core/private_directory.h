#pragma once
// Folders that only this user can change. Settings, certificate pins and logs are
// kept only in such a folder: in one that another user can write to, rename or
// swap, that user could plant links or files the client would follow or trust.

class Buffer;

// Opens path as this user's private folder: not a symbolic link, a folder, owned by
// this user and writable by neither its group nor others. The checks are made on the
// open descriptor, so swapping the path after the check changes nothing. The
// descriptor (close-on-exec), or -1 with the reason appended to reason (if given).
int tesk_open_private_directory(const char* path, Buffer* reason);

// 1 when no other user can rename or replace any folder along path (an absolute path
// without symbolic links, as realpath gives): each one from the root down is owned by
// root or this user and is writable by others only when sticky, as /tmp is. Folders
// writable by their group pass: systems that give every user a group of their own
// make them so. On 0 the reason is appended to reason (if given).
int tesk_path_is_owner_controlled(const char* path, Buffer* reason);

// Makes path and its parents (mode 0700) where missing; 1 when path is then a folder
// (reached through links or not), else 0 with the reason appended to reason (if given).
int tesk_make_directories(const char* path, Buffer* reason);

// Makes path (mode 0700, with its parents) unless it exists, checks it as
// tesk_open_private_directory does, and proves it writable by creating and removing
// tesk_writeable_probe_name inside it. 1 when usable; else 0 with the reason.
int tesk_make_private_directory(const char* path, Buffer* reason);
