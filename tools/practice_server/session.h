#pragma once
// One player's conversation with the server as a state machine: bytes the client
// sent go in, bytes to send come out. No sockets here; the network code feeds it
// and drains its output. It owns the player's parts (where they stand, their
// condition, their popups, the tour) and hands each feature the parts it needs.

#include "tools/practice_server/flood.h"
#include "tools/practice_server/hostile.h"
#include "tools/practice_server/output.h"
#include "tools/practice_server/player.h"
#include "tools/practice_server/popups.h"
#include "tools/practice_server/soak.h"
#include "tools/practice_server/status_show.h"
#include "tools/practice_server/tour.h"
#include "tools/practice_server/walking_world.h"

#include <cstdint>
#include <memory>

class practice_world;

enum practice_session_state
{
  practice_awaiting_handshake = 1,   // the first line must be "_Ruvane <id> <version>"
  practice_awaiting_name = 2,
  practice_awaiting_password = 3,    // the client's echo is off
  practice_playing = 4,
  practice_finished = 5,             // say nothing more; close once the output is sent
};

class practice_session
{
public:
  static constexpr int max_line_length = 6000;    // bytes of one line before its line feed
  static constexpr int response_reserve = practice_reply_reserve;   // output room one reply may need
  static constexpr int name_min = 2;
  static constexpr int name_max = practice_player::name_max;

  // world is shared by every session of the server and outlives them; its modes
  // decide whether this session floods, soaks or turns hostile. id names it in the log.
  practice_session(practice_world& world, int id);
  ~practice_session();
  practice_session(const practice_session&) = delete;
  practice_session& operator=(const practice_session&) = delete;

  // Takes bytes from the client and answers every complete line. Returns how many
  // bytes were taken: it stops before a line feed when the output lacks room for
  // a reply, so the caller keeps the rest and feeds it again after sending.
  int feed(const char* data, int length);
  // The connection was idle too long: say goodbye and finish.
  void time_out();
  // The periodic hook: the practice clock and fight move on while playing.
  void tick(int64_t now_us);
  // Tops up the output with the flood while one runs; called on every round of sending.
  void refill();
  // The client went away: leave the world without a word.
  void peer_closed();

  int state() const { return state_; }
  int finished() const { return state_ == practice_finished; }
  // 1 while the client has been told to hide what the player types.
  int echo_hidden() const { return echo_hidden_; }
  // 1 when the hostile stream wants the connection reset once its bytes are sent.
  int cut_requested() const { return cut_requested_; }
  // When tick() wants to run again (0: no wish of its own).
  int64_t wake_us() const;
  const char* name() const { return player_.name(); }
  int id() const { return id_; }
  practice_output& output() { return output_; }
  const practice_output& output() const { return output_; }

private:
  void handle_line(char* line, int length);
  void handle_overlong_line();
  void handle_handshake(const char* line, int length);
  void handle_name(const char* line);
  void handle_password(const char* line);
  void handle_playing(const char* line);
  // The reply to a playing player's line (not the prompt); 1 when the line was understood.
  int answer(const char* line);
  void check_quit();
  void log_in();
  void finish(const char* farewell);
  void leave_world(const char* announcement);
  void hostile_tick(int64_t now_us);

  practice_world& world_;
  int id_;
  int state_ = practice_awaiting_handshake;
  int echo_hidden_ = 0;
  int in_world_ = 0;
  int discarding_ = 0;     // the current line passed max_line_length; skip to its end
  char line_[max_line_length + 1];
  int line_length_ = 0;
  practice_output output_;
  practice_walker walker_;
  practice_player player_{output_, walker_};
  practice_status_show status_;
  practice_popups popups_;
  practice_tour tour_;
  practice_flood flood_;
  std::unique_ptr<practice_hostile_stream> hostile_;   // set while this session is under attack
  int cut_requested_ = 0;
  int64_t hostile_wake_us_ = 0;
  practice_soak_driver soak_;
};
