#include "client/frame/fd_wake.h"

#if defined(__WXGTK__) && defined(RUVANE_HAVE_GLIB)
#include <glib-unix.h>
#include <glib.h>

namespace {

// Below the toolkit's input and redraw sources: a flood never starves keys or paints.
constexpr int readiness_priority = G_PRIORITY_LOW;

struct glib_watch
{
  tesk_fd_wake::callback on_ready;
  void* context;
};

gboolean on_fd_ready(gint, GIOCondition condition, gpointer data)
{
  glib_watch* w = static_cast<glib_watch*>(data);
  w->on_ready(w->context);
  // A closed descriptor would be reported again on every loop: the owner watches anew.
  return (condition & G_IO_NVAL) ? G_SOURCE_REMOVE : G_SOURCE_CONTINUE;
}

void free_watch(gpointer data)
{
  delete static_cast<glib_watch*>(data);
}

void remove_source(void*& source)
{
  if (!source)
    return;
  GSource* s = static_cast<GSource*>(source);
  g_source_destroy(s);
  g_source_unref(s);
  source = nullptr;
}

}  // namespace

int tesk_fd_wake::watch(int fd)
{
  if (fd == fd_ && source_ && !g_source_is_destroyed(static_cast<GSource*>(source_)))
    return 1;
  remove_source(source_);
  fd_ = fd;
  if (fd < 0)
    return 1;
  GSource* s = g_unix_fd_source_new(fd, (GIOCondition)(G_IO_IN | G_IO_PRI | G_IO_HUP | G_IO_ERR | G_IO_NVAL));
  g_source_set_priority(s, readiness_priority);
  g_source_set_callback(s, (GSourceFunc)(void (*)())on_fd_ready, new glib_watch{on_ready_, context_}, free_watch);
  g_source_attach(s, nullptr);
  source_ = s;
  return 1;
}

tesk_fd_wake::~tesk_fd_wake()
{
  remove_source(source_);
}

#else

int tesk_fd_wake::watch(int fd)
{
  fd_ = fd;
  return 0;
}

tesk_fd_wake::~tesk_fd_wake() = default;

#endif

tesk_fd_wake::tesk_fd_wake(callback on_ready, void* context) : on_ready_(on_ready), context_(context)
{
}
