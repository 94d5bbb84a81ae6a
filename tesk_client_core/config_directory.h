#pragma once
// The per-user configuration directory, chosen once at start-up.

// Finds or makes a writable directory for base_name: the per-user configuration
// folder, then "." + base (working directory), "/tmp/" + base, then base alone.
// 1 on success; 0 when HOME is unset, base_name is null or nothing is writable.
int tesk_client_set_up_config_directory(const char* base_name);
// The directory chosen, or null before set-up.
const char* tesk_client_get_config_directory_path();
// Creates path (0700, with parents) and proves it writable; 1 when it is.
int tesk_client_verify_config_directory_path(const char* path);
// Forgets the chosen directory (for tests that set up several times).
void tesk_client_forget_config_directory();
