#pragma once
// The per-user configuration directory, chosen once at start-up. It is used only when
// it is this user's alone; without one the client saves nothing (no settings, pins,
// sound pack or log file): every writer asks tesk_client_get_config_directory_path,
// which is then null.

class Buffer;

// Finds or makes the per-user folder for base_name ($XDG_CONFIG_HOME/base, else
// $HOME/.config/base): it must be a real folder owned by this user, writable by no one
// else, under folders no other user can change. There is no fallback to another place.
// 1 on success; 0 when HOME is unset, base_name is null or the folder is not usable
// (tesk_client_config_directory_refusal says why).
int tesk_client_set_up_config_directory(const char* base_name);
// The directory chosen, or null before set-up and when none is usable.
const char* tesk_client_get_config_directory_path();
// Why set-up found no usable folder (for the player); empty when it found one.
const char* tesk_client_config_directory_refusal();
// The path of name inside the configuration directory in out; 0 (out untouched) when
// there is no usable directory, so nothing is saved.
int tesk_client_config_file_path(const char* name, Buffer& out);
// Makes path (0700, with parents) and proves it this user's alone and writable; 1 when it is.
int tesk_client_verify_config_directory_path(const char* path);
// Forgets the chosen directory (for tests that set up several times).
void tesk_client_forget_config_directory();
