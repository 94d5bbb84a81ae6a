#pragma once
// The launcher's command-line flags: "-l <version>" and "-n" (old launcher).

constexpr int max_bootloader_version = 256;

// Version text handed over by the launcher (shown by the About box).
extern char bootloader_version[max_bootloader_version + 1];

// Examines byte-string arguments in order, logging each and storing the version.
void tesk_parse_launcher_flags(int argc, const char* const* argv);