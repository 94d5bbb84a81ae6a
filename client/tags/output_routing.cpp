#include "client/tags/output_routing.h"

#include "client/tags/output_sink.h"
#include "client/tags/tag_panels.h"
#include "tesk_client_core/debug_log.h"

#include <cstring>

namespace {

constexpr const char* no_popup_message = "Sorry, no popup window by that name has been defined.\n";

void write_string(tesk_output_sink& sink, const char* text)
{
  sink.write_text(text, (int)strlen(text));
}

}  // namespace

tesk_output_routing::tesk_output_routing(tesk_output_sink& main_output)
  : main_(main_output), current_(&main_output)
{
}

void tesk_output_routing::set_channel_panel(tesk_channel_panel* channel)
{
  channel_ = channel;
}

void tesk_output_routing::display_socket_data(const char* text, int length, int channel_window,
                                              int channel_dupe)
{
  if (length <= 0)
    return;
  if (channel_diversion_ && channel_) {
    channel_->display_socket_data(text, length);
    if (!(channel_window && !channel_dupe))
      main_.write_text(text, length);
    return;
  }
  current_->write_text(text, length);
}

// A second diversion replaces the first; the popup left behind must not stay
// suspended, or it would never show its contents again.
void tesk_output_routing::leave_popup()
{
  if (current_ != &main_ && current_suspended_)
    current_->resume_updates();
  current_suspended_ = 0;
  current_ = &main_;
}

void tesk_output_routing::apologise()
{
  main_.reset_colors();
  write_string(main_, "\n");
  write_string(main_, no_popup_message);
  write_string(main_, "\n");
  main_.refresh();
}

int tesk_output_routing::divert(tesk_output_sink* popup)
{
  if (popup == current_ && current_suspended_) {
    popup->clear_scrollback();
    return 1;
  }
  leave_popup();
  if (!popup || popup == &main_) {
    apologise();
    return 0;
  }
  current_ = popup;
  popup->suspend_updates();
  current_suspended_ = 1;
  popup->clear_scrollback();
  return 1;
}

int tesk_output_routing::append(tesk_output_sink* popup)
{
  if (popup == current_ && popup != &main_)
    return 1;
  leave_popup();
  if (!popup || popup == &main_) {
    apologise();
    return 0;
  }
  current_ = popup;
  return 1;
}

void tesk_output_routing::undivert()
{
  if (current_ == &main_) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_output_routing::undivert(), no diversion open.\n");
    return;
  }
  current_->refresh();
  undivert_position_ = current_->scroll_position();
  if (current_suspended_)
    current_->resume_updates();
  current_->disable_and_set_scroll_position(undivert_position_);
  current_suspended_ = 0;
  current_ = &main_;
}

void tesk_output_routing::unappend()
{
  if (current_ == &main_) {
    tesk_log(TESK_LOG_DEBUG, "Warning in tesk_output_routing::unappend(), no append open.\n");
    return;
  }
  current_->refresh();
  if (current_suspended_)
    current_->resume_updates();
  current_->scroll_to_bottom();
  current_suspended_ = 0;
  current_ = &main_;
}

void tesk_output_routing::forget_display(tesk_output_sink* display)
{
  if (display && display == current_ && display != &main_) {
    current_suspended_ = 0;
    current_ = &main_;
  }
}

void tesk_output_routing::channel_divert(const char* name)
{
  if (channel_)
    channel_->set_divert_channel(name ? name : "");
  channel_diversion_ = 1;
}

void tesk_output_routing::channel_undivert()
{
  if (channel_)
    channel_->clear_divert_channel();
  channel_diversion_ = 0;
}
