#pragma once
// Which file names from a manifest may be written: only plain relative paths
// that stay inside the folder being updated.

// 1 when name is "/"-separated parts, none empty, "." or "..", with no leading
// "/", no backslash, no control byte and at most mzu_max_name_length bytes.
int mzu_is_safe_relative_name(const char* name);

// 1 when name is protected itself or lies inside it (protected "custom" covers
// "custom/x"); ASCII case is ignored so case-insensitive file systems are covered.
int mzu_name_is_under(const char* name, const char* protected_name);
