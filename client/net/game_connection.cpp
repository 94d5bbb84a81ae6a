#include "client/net/game_connection.h"

#include "tesk_client_core/debug_log.h"
#include "tesk_core/buffer.h"
#include "tesk_core/tesk_time.h"
#include "tesk_socket/ssl_context.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <netinet/in.h>
#include <string>
#include <utility>

tesk_game_connection::tesk_game_connection(tesk_game_connection_owner& owner,
                                           tesk_timed_drain::clock_function clock)
  : owner_(owner), drain_(std::move(clock), read_budget_us)
{
}

void tesk_game_connection::configure(const char* host, int default_port, const char* pin_file)
{
  snprintf(host_, sizeof host_, "%s", host ? host : "");
  default_port_ = default_port;
  snprintf(pin_file_, sizeof pin_file_, "%s", pin_file ? pin_file : "");
}

void tesk_game_connection::set_client_id(const char* uuid)
{
  client_id_ = uuid ? uuid : "";
}

void tesk_game_connection::socket_connect(int port)
{
  if (port < 0 || port > max_port) {
    Buffer message("There is no port ");
    message.append_int(port);
    message.append(": a port is a number from 1 to 65535.");
    socket_disconnect(message.text());
    return;
  }
  lookup_.abandon();
  phase_ = phase_idle;
  socket_.disconnect_close();
  connect_state_ = 0;
  port_ = port > 0 ? port : default_port_;
  socket_.enable_ssl();
  socket_.set_peer_identity(host_, port_, pin_file_[0] ? pin_file_ : nullptr);
  owner_.connection_show("\nConnecting to server...\n");
  connect_deadline_us_ = tesk_monotonic_useconds() + (int64_t)connect_time_limit_ms * 1000;
  phase_ = phase_lookup;
  lookup_.start(host_);
  advance_connect();
}

int tesk_game_connection::connect_time_is_up() const
{
  return tesk_monotonic_useconds() >= connect_deadline_us_;
}

void tesk_game_connection::advance_connect()
{
  if (phase_ == phase_lookup) {
    sockaddr_in address;
    memset(&address, 0, sizeof address);
    int found = lookup_.poll(&address);
    if (found == tesk_dns_lookup_job::pending && !connect_time_is_up())
      return;
    lookup_.abandon();
    if (found != tesk_dns_lookup_job::resolved) {
      if (found == tesk_dns_lookup_job::pending)
        tesk_log(TESK_LOG_ERROR, "tesk_mw::socket_connect() - dns lookup of '%s' did not end within %d ms.\n",
                                 host_, connect_time_limit_ms);
      fail_connect("Unable to look up address for game server.");
      return;
    }
    tesk_log(TESK_LOG_DEBUG, "tesk_mw::socket_connect() - dns lookup ok, address '%s', port %d.\n",
                             host_, port_);
    int started = socket_.start_nonblocking_connect(&address, port_);
    if (started < 0) {
      Buffer message;
      connect_failure_message(message);
      fail_connect(message.text());
      return;
    }
    phase_ = phase_connecting;
  }
  int status = socket_.get_connection_status();
  if (status & TESK_SOCKET_CONNECTED) {
    finish_connect();
    return;
  }
  if (status == TESK_SOCKET_UNCONNECTED || connect_time_is_up()) {
    if (status != TESK_SOCKET_UNCONNECTED)
      socket_.write_error = TESK_ERROR_TIMEOUT;
    Buffer message;
    connect_failure_message(message);
    fail_connect(message.text());
  }
}

void tesk_game_connection::fail_connect(const char* message)
{
  const int unsent = (int)std::count(write_buffer_, write_buffer_ + write_offset_, '\n');
  if (unsent > 0) {
    char text[96];
    snprintf(text, sizeof text, "\n%d line%s typed while connecting %s not sent.\n", unsent,
             unsent == 1 ? "" : "s", unsent == 1 ? "was" : "were");
    owner_.connection_show(text);
  }
  phase_ = phase_idle;
  lookup_.abandon();
  socket_.disconnect_close();
  socket_disconnect(message);
}

void tesk_game_connection::finish_connect()
{
  phase_ = phase_idle;
  tesk_log(TESK_LOG_DEBUG, "tesk_mw::socket_connect() - socket connect ok.\n");
  tell_trust_outcome();

  owner_.connection_reset_decoder();
  const std::string typed_while_connecting(write_buffer_, write_offset_);
  write_offset_ = 0;
  Buffer handshake("_Ruvane ");
  handshake.append(client_id_);
  handshake.append(" ");
  handshake.append(client_version);
  socket_send_command(handshake.text());
  const int room = write_buffer_size - write_offset_;
  const int kept = std::min(room, (int)typed_while_connecting.size());
  if (kept < (int)typed_while_connecting.size())
    tesk_log(TESK_LOG_DEBUG, "tesk_game_connection::finish_connect() - lines typed while connecting cut to %d bytes.\n", kept);
  memcpy(write_buffer_ + write_offset_, typed_while_connecting.data(), kept);
  write_offset_ += kept;
  owner_.connection_established();
}

void tesk_game_connection::connect_failure_message(Buffer& message)
{
  // A certificate no authority vouches for, where one did before, is refused as a changed one.
  int trust = socket_.get_trust_result();
  if (trust == TESK_TRUST_PIN_MISMATCH || trust == TESK_TRUST_AUTHORITY_LOST) {
    message.append("The game server's certificate has changed since you last connected, so the "
                   "connection was refused: someone may be listening in.  If you expect the "
                   "change, remove the line for ");
    message.append(host_);
    message.append(":");
    message.append_int(port_);
    message.append(" from ");
    message.append(pin_file_);
    message.append(" and connect again.");
    return;
  }
  message.append("Unable to connect to server.");
  explain_connect_failure();
}

void tesk_game_connection::explain_connect_failure()
{
  const char* reason = nullptr;
  if (!global_ssl_context)
    reason = "secure connections could not be set up on this computer (the debug log says why)";
  else if (socket_.get_trust_result() == TESK_TRUST_PIN_STORE_FAILED)
    reason = "its certificate could not be checked against the remembered ones, because the file "
             "that keeps them could not be read or written";
  else if (socket_.get_trust_result() == TESK_TRUST_UNVERIFIED)
    reason = "its certificate could not be verified";
  else if (socket_.write_error == TESK_ERROR_TIMEOUT)
    reason = "it did not answer in time";
  else if (socket_.write_error == TESK_ERROR_REFUSED)
    reason = "nothing is listening on that port";
  if (!reason)
    return;
  Buffer text("\n");
  text.append(host_);
  text.append(":");
  text.append_int(port_);
  text.append(" - ");
  text.append(reason);
  text.append(".\n");
  owner_.connection_show(text.text());
}

void tesk_game_connection::tell_trust_outcome()
{
  if (socket_.get_trust_result() != TESK_TRUST_FIRST_USE)
    return;
  Buffer text("\nThis game server's certificate is not signed by an authority this computer knows.  "
              "It was trusted on first use and remembered (fingerprint ");
  text.append(socket_.get_peer_fingerprint());
  text.append("); a different certificate from ");
  text.append(host_);
  text.append(":");
  text.append_int(port_);
  text.append(" will be refused.\n");
  owner_.connection_show(text.text());
}

void tesk_game_connection::socket_send_command(const char* line)
{
  if (!line)
    return;
  int n = (int)strlen(line);
  int room = write_buffer_size - write_offset_;
  if (n >= room) {
    tesk_log(TESK_LOG_DEBUG, "Error in append_outgoing_string() - not enough space in outgoing buffer?\n");
    n = room;
  }
  memcpy(write_buffer_ + write_offset_, line, n);
  write_offset_ += n;
  room = write_buffer_size - write_offset_;
  if (room < 2)
    tesk_log(TESK_LOG_DEBUG, "Error in append_outgoing_string() - not enough space in outgoing buffer?\n");
  if (room >= 1)
    write_buffer_[write_offset_++] = '\n';
}

void tesk_game_connection::socket_handler()
{
  if (!startup_) {
    startup_ = 1;
    socket_connect(0);
  }
  if (phase_ != phase_idle) {
    advance_connect();
    return;
  }
  int status = socket_.get_connection_status();
  if (!connect_state_) {
    if (status & TESK_SOCKET_CONNECTED)
      connect_state_ = 1;
    return;
  }
  if (!(status & TESK_SOCKET_CONNECTED)) {
    tesk_log(TESK_LOG_ERROR, "tesk_mw::socket_handler() - abnormal connection failure?\n");
    socket_disconnect("Connection to server lost.");
    return;
  }

  char chunk[read_chunk_size];
  int result = drain_.run([this](char* buffer, int size) { return socket_.nonblocking_read(buffer, size); },
                          [this](const char* bytes, int count) { owner_.connection_received(bytes, count); },
                          chunk, sizeof chunk);
  if (result == tesk_timed_drain::pass_ended) {
    drain_.reset();
    socket_disconnect(socket_.read_error ? "Connection to server lost." : "Connection closed by server.");
    return;
  }
  write_pending();
}

int tesk_game_connection::needs_pump()
{
  if (!startup_ || phase_ != phase_idle)
    return 1;
  int status = socket_.get_connection_status();
  if (!(status & TESK_SOCKET_CONNECTED))
    return connect_state_;   // the pump still has to notice the loss
  if (!connect_state_ || write_offset_ > 0 || drain_.more_waiting())
    return 1;
  return socket_.buffered_read_bytes() > 0;
}

int tesk_game_connection::readiness_descriptor() const
{
  if (phase_ != phase_idle)
    return -1;
  return socket_.descriptor();
}

void tesk_game_connection::write_pending()
{
  if (write_offset_ == 0)
    return;
  int written = socket_.nonblocking_write(write_buffer_, write_offset_);
  if (written < 0) {
    socket_disconnect("Connection to server lost.");
    return;
  }
  if (written == 0)
    return;
  int rest = write_offset_ - written;
  if (rest > 0)
    memmove(write_buffer_, write_buffer_ + written, rest);
  write_offset_ = rest > 0 ? rest : 0;
}

void tesk_game_connection::socket_disconnect(const char* message)
{
  phase_ = phase_idle;
  lookup_.abandon();
  socket_.disconnect_close();
  drain_.reset();
  owner_.connection_reset_decoder();
  write_offset_ = 0;
  connect_state_ = 0;
  owner_.connection_lost(message);
}

void tesk_game_connection::close()
{
  phase_ = phase_idle;
  lookup_.abandon();
  socket_.disconnect_close();
  write_offset_ = 0;
  connect_state_ = 0;
}
