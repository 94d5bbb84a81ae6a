#pragma once
// How the in-house libraries report failures and notices. They only call
// library_code_notify; the debug log (tesk_client_core) installs the sink that
// writes them, so these libraries depend on nothing above them.

enum tesk_notify_kind
{
  TESK_NOTIFY_ERROR = 1,
  TESK_NOTIFY_FAILURE = 2,
  TESK_NOTIFY_BAD_CALL = 4,
  TESK_NOTIFY_FATAL = 16,
  TESK_NOTIFY_WARNING = 64,
  TESK_NOTIFY_PROTOCOL = 128,
  TESK_NOTIFY_INFO = 256,        // written only at debug level 3 and above
};

// Source numbers name the reporting module; they have no effect on output.
enum tesk_notify_source
{
  TESK_SOURCE_CORE = 1,
  TESK_SOURCE_SOCKET = 2,
  TESK_SOURCE_CLIENT_CORE = 3,
  TESK_SOURCE_UPDATER = 4,
};

// Hands text to the installed sink; without one the notice is dropped.
void library_code_notify(const char* text, int kind, int source);

// Where notices go: the debug log sets this once, before main runs.
typedef void (*tesk_notify_sink)(const char* text, int kind, int source);
extern tesk_notify_sink tesk_library_notify_sink;
