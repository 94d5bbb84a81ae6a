#pragma once
// Chat in the practice grounds: "say" to everyone, "tell" to one player, "gtell"
// to the group, each in the client's channel of that name ("say", "tell",
// "group"), and the Warden's welcome on "gossip" at log-in.

class practice_output;
class practice_player;
class practice_world;

constexpr const char* practice_gossip_channel = "gossip";

// A chat command of a playing player: 1 when line was one (its reply written,
// without the prompt), 0 when it is for someone else.
int practice_chat_command(const char* line, practice_player& self, practice_world& world);
// The Warden's lines on the gossip channel, all or none; 1 when they fit.
int practice_chat_welcome(practice_output& out);
