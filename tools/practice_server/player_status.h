#pragma once
// What the server tells the client's panels right after log-in: health,
// experience, the sky, the condition icons, the exits, and a few chat lines
// diverted to a channel, so every one of those paths runs against a server.

class practice_output;

// The practice values, fixed so a test can check what the client shows.
constexpr const char* practice_status_hp = "100 120 50 60 30 30";
constexpr const char* practice_status_xpp = "350 120";
constexpr const char* practice_status_sky = "111 3 720 12:00 pm";
constexpr const char* practice_status_icons = "10000";
constexpr const char* practice_status_dirs = "on AA";        // the yard has no exits
constexpr const char* practice_chat_channel = "gossip";

// Appends the status tags and the chat lines, all or none; 1 when they fit.
int practice_send_player_status(practice_output& out);
