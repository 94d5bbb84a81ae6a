#pragma once
// Lets the toolkit's event loop wake the client when a descriptor has bytes to read,
// so that the client sleeps while the server is quiet.

class tesk_fd_wake
{
public:
  // Called on the main thread while the watched descriptor is readable, closed or failed.
  using callback = void (*)(void* context);

  tesk_fd_wake(callback on_ready, void* context);
  ~tesk_fd_wake();
  tesk_fd_wake(const tesk_fd_wake&) = delete;
  tesk_fd_wake& operator=(const tesk_fd_wake&) = delete;

  // Watches fd from now on in place of any earlier one (-1: none). 1 when wake-ups will
  // come; 0 where this platform's event loop has no descriptor sources, and the owner
  // must keep polling on its timer.
  int watch(int fd);

private:
  callback on_ready_;
  void* context_;
  int fd_ = -1;
  void* source_ = nullptr;   // the event loop's handle for the watch, when there is one
};
