#pragma once
// Waiting for something a polled peer (a socket pump, a child process) brings about.

#include <functional>

// Until done() holds: tick(), then a pause of pause_ms. true once done() held;
// false when limit_ms passed first. done() is checked before the first tick.
bool poll_until(const std::function<void()>& tick, const std::function<bool()>& done, int limit_ms,
                int pause_ms);
