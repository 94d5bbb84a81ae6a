#include "tools/practice_server/session.h"

#include "tools/practice_server/buttons.h"
#include "tools/practice_server/chat.h"
#include "tools/practice_server/command.h"
#include "tools/practice_server/game.h"
#include "tools/practice_server/handshake.h"
#include "tools/practice_server/log.h"
#include "tools/practice_server/look.h"
#include "tools/practice_server/settings_report.h"
#include "tools/practice_server/sounds.h"
#include "tools/practice_server/wire.h"
#include "tools/practice_server/world.h"

#include "tesk_core/buffer.h"
#include "tesk_core/log_escape.h"
#include "tesk_core/tesk_time.h"

#include <cstdio>
#include <cstring>

// Keeps visible ASCII and spaces (a tab becomes a space) and trims both ends, so
// a player's words can never carry colour codes, telnet commands or tags.
static int clean_line(const char* line, int length, char* out)
{
  int n = 0;
  for (int i = 0; i < length; i++) {
    unsigned char c = (unsigned char)line[i];
    if (c == '\t')
      c = ' ';
    if (c < 32 || c > 126 || (c == ' ' && n == 0))
      continue;
    out[n++] = (char)c;
  }
  while (n > 0 && out[n - 1] == ' ')
    n--;
  out[n] = 0;
  return n;
}

static int valid_name(const char* name)
{
  int n = (int)strlen(name);
  if (n < practice_session::name_min || n > practice_session::name_max)
    return 0;
  for (int i = 0; i < n; i++) {
    char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
      return 0;
  }
  return 1;
}

practice_session::practice_session(practice_world& world, int id)
    : world_(world), id_(id), soak_(world.modes().soak_rate)
{
}

practice_session::~practice_session()
{
  if (in_world_)
    world_.leave(&player_);
}

int practice_session::feed(const char* data, int length)
{
  int used = 0;
  while (used < length) {
    if (state_ == practice_finished)
      return length;   // nothing more is answered; the rest is dropped
    char c = data[used];
    if (c != '\n') {
      used++;
      if (discarding_ || c == '\r')
        continue;
      if (line_length_ < max_line_length) {
        line_[line_length_++] = c;
        continue;
      }
      discarding_ = 1;
      if (state_ == practice_awaiting_handshake) {
        handle_overlong_line();   // no client sends a first line this long; do not wait for its end
        discarding_ = 0;
      }
      continue;
    }
    if (output_.room() < response_reserve)
      break;   // wait until the network has sent what is queued
    used++;
    line_[line_length_] = 0;
    int length_seen = line_length_;
    line_length_ = 0;
    if (discarding_) {
      discarding_ = 0;
      handle_overlong_line();
    } else {
      handle_line(line_, length_seen);
    }
  }
  return used;
}

void practice_session::handle_line(char* line, int length)
{
  if (hostile_)
    return;   // nothing the client says is answered while the stream is hostile
  if (state_ == practice_awaiting_handshake) {
    handle_handshake(line, length);
    return;
  }
  char clean[max_line_length + 1];
  clean_line(line, length, clean);
  if (state_ == practice_awaiting_name)
    handle_name(clean);
  else if (state_ == practice_awaiting_password)
    handle_password(clean);
  else if (state_ == practice_playing)
    handle_playing(clean);
}

void practice_session::handle_overlong_line()
{
  if (state_ == practice_awaiting_handshake) {
    practice_log("session %d: first line longer than %d bytes; not a client", id_, max_line_length);
    finish("This is the Gloamreach practice server; it talks only to the Ruvane client. "
           "Goodbye.\n");
    return;
  }
  practice_wire_text(output_, "That line was too long and has been ignored.\n");
  if (state_ == practice_awaiting_name)
    practice_game_ask_name(output_);
  else if (state_ == practice_awaiting_password)
    practice_wire_text(output_, "Password: ");
  else
    practice_game_prompt(output_);
}

void practice_session::handle_handshake(const char* line, int length)
{
  char escaped[400];
  practice_handshake handshake;
  if (memchr(line, 0, length) || !practice_parse_handshake(line, &handshake)) {
    practice_log("session %d: not a handshake: '%s'", id_,
                 tesk_log_escape(line, escaped, sizeof escaped));
    finish("This is the Gloamreach practice server; it talks only to the Ruvane client. "
           "Goodbye.\n");
    return;
  }
  practice_log("session %d: handshake from client '%s' version '%s'", id_, handshake.client_id,
               handshake.version);
  state_ = practice_awaiting_name;
  if (world_.hostile_active(tesk_monotonic_useconds())) {
    const uint32_t seed = world_.modes().hostile_seed;
    hostile_.reset(new practice_hostile_stream(seed, (uint32_t)id_));
    practice_log("session %d: hostile stream, seed %u", id_, seed);
    return;
  }
  practice_game_banner(output_);
}

void practice_session::handle_name(const char* line)
{
  if (strcmp(line, "rvping") == 0) {
    practice_wire_event(output_, "rvpong");
    return;
  }
  if (practice_command_rest(line, "quit")) {
    finish("Farewell, then.\n");
    return;
  }
  if (!valid_name(line)) {
    practice_wire_text(output_, "A name is 2 to 20 letters and nothing else.\n");
    practice_game_ask_name(output_);
    return;
  }
  char name[name_max + 1];
  for (int i = 0; line[i]; i++)
    name[i] = (char)(i == 0 ? (line[i] & ~0x20) : (line[i] | 0x20));
  name[strlen(line)] = 0;
  if (world_.find(name)) {
    practice_wire_text(output_, "Someone by that name is already here; choose another.\n");
    practice_game_ask_name(output_);
    return;
  }
  player_.set_name(name);
  state_ = practice_awaiting_password;
  // The client hides what is typed from here until echo is switched on again.
  practice_wire_echo_off(output_);
  echo_hidden_ = 1;
  practice_wire_text(output_, "Password: ");
}

void practice_session::handle_password(const char* line)
{
  if (line[0] == 0) {
    practice_wire_text(output_, "\nA password is needed here, even a practice one.\nPassword: ");
    return;
  }
  // Any password will do here; it is neither kept nor logged.
  practice_wire_echo_on(output_);
  echo_hidden_ = 0;
  practice_wire_text(output_, "\n");
  if (!world_.join(&player_)) {
    practice_wire_text(output_, "Someone by that name has just arrived; choose another.\n");
    player_.set_name("");
    state_ = practice_awaiting_name;
    practice_game_ask_name(output_);
    return;
  }
  in_world_ = 1;
  log_in();
}

void practice_session::log_in()
{
  state_ = practice_playing;
  practice_log("session %d: %s logged in", id_, name());
  practice_wire_tag(output_, "login", name());
  status_.start(output_, name());
  practice_chat_welcome(output_);
  practice_send_buttons(output_);
  practice_popups::define(output_);
  practice_wire_color(output_, 1);
  practice_wire_color(output_, 32);
  practice_wire_text(output_, "Welcome to Gloamreach, ");
  practice_wire_text(output_, name());
  practice_wire_text(output_, "!\n");
  practice_wire_color(output_, 0);
  practice_wire_text(output_, "Type 'help' for the commands of the practice grounds, 'tour' for a guided tour.\n\n");
  walker_.send_arrival(output_);
  walker_.describe(output_);
  practice_look_players_here(output_, world_, player_);
  practice_sound_on_arrival(output_);
  practice_game_prompt(output_);
  flood_.start(world_.modes().flood_bytes, world_.modes().flood_seed);
  Buffer arrival(name());
  arrival.append(" has arrived in the practice grounds.");
  world_.broadcast(&player_, nullptr, arrival.text());
}

void practice_session::handle_playing(const char* typed)
{
  // A function key's word stands for its command; "'words" is short for "say words".
  const char* line = practice_fkey_line(typed);
  char said[max_line_length + 8];
  if (line[0] == '\'') {
    snprintf(said, sizeof said, "say %s", line + 1);
    line = said;
  }
  if (strcmp(line, "rvping") == 0) {
    // The client's keep-alive: the answer is the tag alone, no text and no prompt.
    practice_wire_event(output_, "rvpong");
    return;
  }
  if (practice_settings_report(id_, name(), line) || popups_.window_report(line))
    return;   // the client's reports get no answer
  const char* rest = practice_command_rest(line, "quit");
  if (rest && !practice_command_rest(rest, "-check")) {
    Buffer farewell("Farewell, ");
    farewell.append(name());
    farewell.append(". Come back soon!\n");
    finish(farewell.text());
    return;
  }
  // A reply starts on a line of its own: the client's echo of the command ends without one.
  if (line[0] != 0) {
    practice_wire_text(output_, "\n");
    if (!answer(line))
      practice_wire_text(output_, "Huh?\n");
  }
  practice_sound_after_command(output_, line);
  practice_game_prompt(output_);
}

int practice_session::answer(const char* line)
{
  if (practice_command_rest(line, "quit")) {
    check_quit();   // "quit -check": the rest of quit ended the session already
    return 1;
  }
  if (practice_settings_config(output_, line) || practice_chat_command(line, player_, world_) ||
      popups_.command(line, player_, world_, status_) || tour_.command(line, output_, status_, walker_) ||
      practice_fkey_unset(line, output_))
    return 1;
  const char* rest = practice_command_rest(line, "kill");
  if (rest && practice_command_rest(rest, "dummy")) {
    status_.attack(output_);   // the training dummy's fight drives the status panels
    return 1;
  }
  if (walker_.handle_command(line, output_))   // a step, a look around or a fight
    return 1;
  if (practice_command_rest(line, "look") || practice_command_rest(line, "l")) {
    walker_.look(output_);
    practice_look_players_here(output_, world_, player_);
  } else if ((rest = practice_command_rest(line, "help"))) {
    if (practice_command_rest(rest, "me"))
      practice_game_more_help(output_);
    else
      practice_game_help(output_);
  } else if (practice_command_rest(line, "version")) {
    practice_game_version(output_);
  } else if (practice_command_rest(line, "recall")) {
    walker_.recall(output_);
  } else {
    return 0;
  }
  return 1;
}

void practice_session::check_quit()
{
  if (walker_.in_combat() || status_.fighting())
    practice_wire_text(output_, "You are in a fight! Finish it or flee before you leave.\n");
  else
    practice_wire_text(output_, "You may leave safely now: quit logs you off.\n");
}

void practice_session::tick(int64_t now_us)
{
  if (hostile_) {
    hostile_tick(now_us);
    return;
  }
  if (state_ != practice_playing)
    return;
  status_.tick(output_, now_us);
  const char* command = nullptr;
  while (state_ == practice_playing && output_.room() >= response_reserve &&
         (command = soak_.due(now_us)) != nullptr)
    handle_playing(command);
}

int64_t practice_session::wake_us() const
{
  if (hostile_)
    return hostile_wake_us_;
  return state_ == practice_playing ? soak_.next_us() : 0;
}

void practice_session::hostile_tick(int64_t now_us)
{
  if (cut_requested_ || state_ == practice_finished)
    return;
  if (!world_.hostile_active(now_us)) {
    practice_log("session %d: hostile stream over after %d bursts", id_, hostile_->bursts());
    hostile_.reset();
    finish("\nThe storm is over.\n");
    return;
  }
  hostile_wake_us_ = now_us + practice_hostile_stream::burst_gap_us;
  if (hostile_->burst(output_, now_us) == practice_hostile_cut)
    cut_requested_ = 1;
}

void practice_session::refill()
{
  if (state_ != practice_playing || !flood_.running())
    return;
  flood_.fill(output_, response_reserve);
  if (!flood_.running())
    practice_log("session %d: flood done, %lld bytes in %lld lines", id_, (long long)flood_.bytes(),
                 (long long)flood_.lines());
}

void practice_session::time_out()
{
  if (state_ == practice_finished)
    return;
  practice_log("session %d: idle too long", id_);
  finish("\nYou have been idle too long. Goodbye.\n");
}

void practice_session::peer_closed()
{
  leave_world(" has gone.");
  state_ = practice_finished;
}

void practice_session::finish(const char* farewell)
{
  // Never leave the client hiding the player's typing after we are gone.
  if (echo_hidden_) {
    practice_wire_echo_on(output_);
    echo_hidden_ = 0;
  }
  practice_wire_text(output_, farewell);
  if (in_world_)
    practice_log("session %d: %s quit", id_, name());
  leave_world(" has left the practice grounds.");
  state_ = practice_finished;
}

void practice_session::leave_world(const char* announcement)
{
  if (!in_world_)
    return;
  in_world_ = 0;
  world_.leave(&player_);
  Buffer leaving(name());
  leaving.append(announcement);
  world_.broadcast(&player_, nullptr, leaving.text());
}
