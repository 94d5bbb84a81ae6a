#pragma once
// Stands where the main frame stands for a game connection under test: records
// everything the connection tells it.

#include "client/net/game_connection.h"

#include <string>
#include <vector>

// The client identifier the connection tests hand over in the handshake line.
constexpr char test_client_id[] = "0123456789abcdef0123456789abcdef";

class recording_owner : public tesk_game_connection_owner
{
public:
  void connection_received(const char* bytes, int count) override { received.append(bytes, count); }
  void connection_reset_decoder() override { decoder_resets++; }
  void connection_show(const char* text) override { shown += text; }
  void connection_established() override
  {
    established++;
    if (fresh_text_each_connection)
      received.clear();
  }
  void connection_lost(const char* message) override { lost.push_back(message); }

  int fresh_text_each_connection = 0;   // 1: received holds only the latest connection's bytes
  std::string received;
  std::string shown;
  std::vector<std::string> lost;
  int established = 0;
  int decoder_resets = 0;
};
