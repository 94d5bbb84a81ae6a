#pragma once
// Opens a URL in the desktop's default browser.

// Starts the desktop's URL handler (xdg-open, or open on macOS) with the URL as
// its one argument, without a shell and without waiting for it to finish.
// 1 when the handler was started, 0 when it could not be.
int tesk_http_fork(const char* url);
