#pragma once
// The one connection to the game server: connect with a time limit over TLS,
// queue command lines, and move bytes both ways once per tick without blocking.
// What the bytes mean and how messages look is the owner's business.

#include "client/net/timed_drain.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/dns_lookup_job.h"
#include "tesk_socket/tcp_socket.h"

#include <cstdint>

class Buffer;

// What the connection needs from the window that owns it.
class tesk_game_connection_owner
{
public:
  virtual ~tesk_game_connection_owner() = default;
  // Bytes received from the server, in order.
  virtual void connection_received(const char* bytes, int count) = 0;
  // Puts the stream decoder back into its text state (new or lost connection).
  virtual void connection_reset_decoder() = 0;
  // A plain status line for the player ("Connecting to server...").
  virtual void connection_show(const char* text) = 0;
  // The connection is up and the handshake line is queued.
  virtual void connection_established() = 0;
  // The connection ended; message tells the player why.
  virtual void connection_lost(const char* message) = 0;
};

class tesk_game_connection
{
public:
  static constexpr int write_buffer_size = 10000;      // outgoing bytes held between ticks
  // Bytes read per call in the pump: one whole TLS record (16 KiB of plain text), so a
  // record is decrypted and handed on in one read instead of two.
  static constexpr int read_chunk_size = 16384;
  // Time one pass of the pump may spend reading and showing server bytes: half of the
  // 20-ms frame, so that during a flood the window still paints and takes keys between
  // passes; the rest waits in the socket for the next pass, nothing is dropped.
  static constexpr int64_t read_budget_us = 10000;
  static constexpr int connect_time_limit_ms = 5000;   // TCP connect and TLS handshake together
  static constexpr const char* client_version = "1.096.03-mac-rc6";
  static constexpr int max_port = 65535;

  // clock: monotonic microseconds that time each pass of the pump (tests hand in their own).
  explicit tesk_game_connection(tesk_game_connection_owner& owner,
                                tesk_timed_drain::clock_function clock = tesk_monotonic_useconds);

  // Where to connect and where pinned server certificates are kept (may be null).
  void configure(const char* host, int default_port, const char* pin_file);
  // Where the client identifier sent in the handshake line is kept. The text is read
  // at every connect, so an identifier the server changed is the one sent next time;
  // it must outlive the connection.
  void set_client_id(const char* uuid);

  // Starts connecting; port 0 means the default. The name lookup, the TCP connect and
  // the TLS handshake then advance on each tick without blocking, together bounded by
  // connect_time_limit_ms, so the window keeps painting and taking keys meanwhile.
  // A port outside 1..65535 is refused with a message, never wrapped to another one.
  void socket_connect(int port);
  // 1 while a connect started by socket_connect has neither succeeded nor failed.
  int is_connecting() const { return phase_ != phase_idle; }
  // Queues one line plus a line feed; cut (and logged) when the buffer is full. Lines
  // queued while a connect is under way are sent right after the handshake line.
  void socket_send_command(const char* line);
  // One pass of the pump: reads and hands on server bytes while read_budget_us lasts,
  // then writes what is queued. The first call ever connects.
  void socket_handler();
  // 1 while the pump must run again soon whether or not the socket becomes readable:
  // before the first connect, while a connect is under way or not yet seen by the pump,
  // while queued bytes wait to be written, after a pass that ran out of time, and while
  // the TLS layer holds decrypted bytes the descriptor no longer shows.
  int needs_pump();
  // The descriptor whose readiness should wake the pump; -1 when there is none to watch.
  int readiness_descriptor() const;
  // Closes the connection, empties the outgoing buffer and tells the owner.
  void socket_disconnect(const char* message);
  // Closes without telling the owner (the owner is going away).
  void close();

  // 1 once a connect has ended in a usable connection (never while it is still under way).
  int is_connected()
  {
    return phase_ == phase_idle && (socket_.get_connection_status() & TESK_SOCKET_CONNECTED) != 0;
  }
  int pending_bytes() const { return write_offset_; }
  const char* pending_data() const { return write_buffer_; }

private:
  enum connect_phase
  {
    phase_idle,
    phase_lookup,      // the name lookup runs on its own thread
    phase_connecting,  // TCP connect and TLS handshake, polled each tick
  };

  // One step of a connect in progress: called by each tick instead of the pump.
  void advance_connect();
  void finish_connect();
  void fail_connect(const char* message);
  int connect_time_is_up() const;
  void write_pending();
  void tell_trust_outcome();
  // The message a failed connect ends with.
  void connect_failure_message(Buffer& message);
  // Tells the player why the connect failed, when the socket knows.
  void explain_connect_failure();

  tesk_game_connection_owner& owner_;
  tesk_tcp_socket socket_;
  char write_buffer_[write_buffer_size];
  int write_offset_ = 0;
  int startup_ = 0;          // the first connection attempt has been made
  int connect_state_ = 0;    // the pump has seen the socket connected since the last disconnect
  char host_[256] = "";
  int default_port_ = 0;
  int port_ = 0;
  char pin_file_[4096] = "";
  const char* client_id_ = "";   // the owner's identifier text, read at every connect
  tesk_dns_lookup_job lookup_;
  tesk_timed_drain drain_;
  connect_phase phase_ = phase_idle;
  int64_t connect_deadline_us_ = 0;  // monotonic time by which the connect must have ended
};
