#pragma once
// Talking to one practice session in a test: lines in, what the session queued out.

#include "tools/practice_server/session.h"

#include <gtest/gtest.h>

#include <string>

// The first line every client sends.
const std::string practice_handshake = "_Ruvane 0123456789abcdef0123456789abcdef 1.096.03-mac-rc6\n";

// What the session queued so far; its queue is emptied.
inline std::string take(practice_session& session)
{
  std::string out(session.output().data(), session.output().length());
  session.output().clear();
  return out;
}

// Feeds bytes (all must be taken) and returns what the session queued since.
inline std::string talk(practice_session& session, const std::string& bytes)
{
  EXPECT_EQ((int)bytes.size(), session.feed(bytes.data(), (int)bytes.size()));
  return take(session);
}

// The handshake, the name and a password; returns what the log-in sent.
inline std::string log_in(practice_session& session, const std::string& name)
{
  talk(session, practice_handshake);
  talk(session, name + "\n");
  const std::string out = talk(session, "any password\n");
  EXPECT_EQ(practice_playing, session.state());
  return out;
}

// The data of the last tag called name in wire: "" for an empty tag, "<none>" when there is none.
inline std::string tag_data(const std::string& wire, const std::string& name)
{
  const std::string open = ";s" + name + ";";
  size_t at = wire.rfind(open);
  if (at == std::string::npos)
    return wire.find(";t" + name + ";") != std::string::npos ? "" : "<none>";
  at += open.size();
  return wire.substr(at, wire.find(";e" + name + ";", at) - at);
}
