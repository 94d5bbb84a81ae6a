#pragma once
// How the in-house libraries report failures and notices. The application
// (tesk_client_core) routes them into the debug log.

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

// Writes text plus a newline to the debug log if the level allows this kind.
void library_code_notify(const char* text, int kind, int source);
