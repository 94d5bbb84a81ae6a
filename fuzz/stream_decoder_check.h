#pragma once
// One fuzz input checked against the stream decoder: the decoder must give exactly
// what a plain byte-at-a-time model of the wire format gives (run boundaries
// included) for the same chunks and resets, and the same joined text and tags as
// when the stream arrives in one piece. Shared by the fuzz harness and the tests
// that replay saved inputs.

#include "client/decoder/stream_decoder.h"

#include <cstdint>
#include <string>
#include <vector>

namespace stream_decoder_check {

constexpr int run_limit = tesk_stream_decoder::max_text_run;

class recorder : public tesk_stream_executor
{
public:
  std::vector<std::string> events;

  void clear_all_displays_changed_flag() override { events.push_back("begin"); }
  void update_all_displays_changed_flag() override { events.push_back("end"); }
  void display_socket_data(const char* text, int length) override
  {
    events.push_back("text:" + std::string(text, length));
  }
  void process_tagged_data(const char* name, const char* data, int length) override
  {
    events.push_back("tag:" + std::string(name) + "|" + std::string(data, length));
  }
  void ring_bell() override { events.push_back("bell"); }
  void enable_local_echo() override { events.push_back("echo on"); }
  void disable_local_echo() override { events.push_back("echo off"); }
};

// The wire format one byte at a time, as simply as it can be written.
class model
{
public:
  explicit model(std::vector<std::string>& events) : events_(events) {}

  void reset()
  {
    state_ = 1;
    start_.clear();
    end_.clear();
  }
  void resume_text() { state_ = 1; }

  void feed(const unsigned char* p, int n)
  {
    if (n <= 0)
      return;
    events_.push_back("begin");
    for (int i = 0; i < n; i++)
      step(p[i]);
    flush();
    events_.push_back("end");
  }

private:
  void flush()
  {
    if (!run_.empty())
      events_.push_back("text:" + run_);
    run_.clear();
  }
  void add(char c)
  {
    run_ += c;
    if ((int)run_.size() == run_limit)
      flush();
  }
  void tag(const std::string& name, const std::string& data)
  {
    events_.push_back("tag:" + std::string(name.c_str()) + "|" + data);
  }
  void step(unsigned char b)
  {
    switch (state_) {
    case 1:
      if (b == ';') {
        flush();
        state_ = 20;
      } else if (b == 7) {
        events_.push_back("bell");
      } else if (b == 255) {
        flush();
        state_ = 10;
      } else {
        add((char)b);
      }
      break;
    case 10:
      verb_ = b;
      state_ = (b >= 251 && b <= 254) ? 11 : 1;
      break;
    case 11:
      state_ = 1;
      if (b == 1) {
        flush();
        if (verb_ == 253) {
          events_.push_back("echo on");
        } else if (verb_ == 254) {
          events_.push_back("text:\n");
          events_.push_back("echo off");
        }
      }
      break;
    case 20:
      if (b == ';') {
        add(';');
        state_ = 1;
      } else if (b == 's' || b == 't') {
        start_.clear();
        end_.clear();
        state_ = b == 's' ? 21 : 30;
      } else if (b == 'e') {
        end_.clear();
        state_ = 22;
      } else {
        state_ = 1;
        add(';');
        add((char)b);
      }
      break;
    case 21:
      if (b == ';') {
        data_.clear();
        state_ = 23;
      } else {
        start_ += (char)b;
        if (start_.size() == 64) {
          start_.clear();
          state_ = 1;
        }
      }
      break;
    case 23:
      if (b == '\r')
        break;
      if (b == ';') {
        tag(start_, data_);
        state_ = 20;
      } else if (data_.size() == 14999) {
        data_.clear();
        end_.clear();
        state_ = 1;
      } else {
        data_ += (char)b;
      }
      break;
    case 22:
      if (b == ';') {
        state_ = 1;
        start_.clear();
        end_.clear();
      } else {
        end_ += (char)b;
        if (end_.size() == 64) {
          end_.clear();
          state_ = 1;
        }
      }
      break;
    case 30:
      if (b == ';') {
        tag(start_, "");
        start_.clear();
        state_ = 1;
      } else {
        start_ += (char)b;
        if (start_.size() == 64) {
          start_.clear();
          state_ = 1;
        }
      }
      break;
    }
  }

  std::vector<std::string>& events_;
  int state_ = 1;
  unsigned char verb_ = 0;
  std::string start_, end_, data_, run_;
};

// Text joined across runs and chunk marks, bells left out: what the player sees.
inline std::vector<std::string> joined(const std::vector<std::string>& events)
{
  std::vector<std::string> out;
  for (const std::string& e : events) {
    if (e == "bell" || e == "begin" || e == "end")
      continue;
    if (e.rfind("text:", 0) == 0 && !out.empty() && out.back().rfind("text:", 0) == 0)
      out.back() += e.substr(5);
    else
      out.push_back(e);
  }
  return out;
}

inline int first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i])
    i++;
  return (i == a.size() && i == b.size()) ? -1 : (int)i;
}

// The input's first four bytes seed the chunk sizes and the resets between chunks;
// the rest is the stream. "" when everything agrees, else what differed.
inline std::string check(const uint8_t* input, size_t size)
{
  if (size < 4)
    return "";
  uint32_t seed = (uint32_t)input[0] | (uint32_t)input[1] << 8 | (uint32_t)input[2] << 16 |
                  (uint32_t)input[3] << 24;
  const unsigned char* stream = input + 4;
  int length = (int)(size - 4);

  recorder split;
  tesk_stream_decoder decoder(split);
  std::vector<std::string> modelled;
  model reference(modelled);
  uint32_t lcg = seed | 1;
  int any_reset = 0;
  for (int at = 0; at < length;) {
    lcg = lcg * 1664525u + 1013904223u;
    int limit = (seed & 0x100) ? 16 : 4096;
    int n = 1 + (int)((lcg >> 8) % (uint32_t)limit);
    if (n > length - at)
      n = length - at;
    decoder.process_socket_data((const char*)stream + at, n);
    reference.feed(stream + at, n);
    at += n;
    int action = (int)((lcg >> 28) & 15);
    if ((seed & 0x200) && action == 0) {
      decoder.reset();
      reference.reset();
      any_reset = 1;
    } else if ((seed & 0x200) && action == 1) {
      decoder.resume_text();
      reference.resume_text();
      any_reset = 1;
    }
  }
  int d = first_difference(split.events, modelled);
  if (d >= 0)
    return "decoder and model differ at event " + std::to_string(d);
  for (const std::string& e : split.events)
    if (e.rfind("text:", 0) == 0 && (e.size() == 5 || (int)e.size() - 5 > run_limit))
      return "text run outside 1..2560 bytes";
  if (any_reset)
    return "";

  recorder whole;
  tesk_stream_decoder one_piece(whole);
  one_piece.process_socket_data((const char*)stream, length);
  if (first_difference(joined(whole.events), joined(split.events)) >= 0)
    return "whole and split streams differ";
  return "";
}

}  // namespace stream_decoder_check
