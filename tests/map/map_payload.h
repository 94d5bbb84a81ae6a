#pragma once
// Builds "map" payloads for tests and benchmarks: every section full of open values, changed
// cell by cell, so a test states only what it is about.

#include "client/map/map_grid.h"

#include <string>

class map_payload
{
public:
  map_payload();

  // A room at (x, y) (both odd) with its terrain, flags and seed characters.
  map_payload& room(int x, int y, char terrain, char flags, char seed, char spare = '@');
  // The link value character at (x, y): a vertical link (x odd, y even) or a horizontal one.
  map_payload& link(int x, int y, char value);
  map_payload& corner(int x, int y, char a, char b);
  map_payload& slide(char letter) { slide_ = letter; return *this; }
  map_payload& area(char letter) { area_ = letter; return *this; }

  std::string text() const;

private:
  char slide_ = 'X';
  char area_ = 0;
  std::string vertical_[12];     // y = 0, 2, ..., 22
  std::string horizontal_[11];   // y = 1, 3, ..., 21
  std::string corner_a_[12];
  std::string corner_b_[12];
  std::string rooms_[11];
};

// A payload with a room of terrain "J" and seed "A" in every room place and roads
// everywhere: the worst case for drawing.
std::string map_payload_full();

inline map_payload::map_payload()
{
  for (auto& r : vertical_)
    r.assign(11, '@');
  for (auto& r : horizontal_)
    r.assign(12, '@');
  for (auto& r : corner_a_)
    r.assign(12, '@');
  for (auto& r : corner_b_)
    r.assign(12, '@');
  for (auto& r : rooms_)
    r.assign(44, '@');
}

inline map_payload& map_payload::room(int x, int y, char terrain, char flags, char seed, char spare)
{
  std::string& r = rooms_[(y - 1) / 2];
  const int at = 4 * ((x - 1) / 2);
  r[at] = terrain;
  r[at + 1] = flags;
  r[at + 2] = seed;
  r[at + 3] = spare;
  return *this;
}

inline map_payload& map_payload::link(int x, int y, char value)
{
  if (y % 2 == 0)
    vertical_[y / 2][(x - 1) / 2] = value;
  else
    horizontal_[(y - 1) / 2][x / 2] = value;
  return *this;
}

inline map_payload& map_payload::corner(int x, int y, char a, char b)
{
  corner_a_[y / 2][x / 2] = a;
  corner_b_[y / 2][x / 2] = b;
  return *this;
}

inline std::string map_payload::text() const
{
  std::string t(1, slide_);
  for (const auto& r : vertical_)
    t += r + "\n";
  for (const auto& r : horizontal_)
    t += r + "\n";
  for (const auto& r : corner_a_)
    t += r + "\n";
  for (const auto& r : corner_b_)
    t += r + "\n";
  for (const auto& r : rooms_)
    t += r + "\n";
  if (area_)
    t += area_;
  return t;
}

inline std::string map_payload_full()
{
  map_payload p;
  for (int y = 1; y < 23; y += 2)
    for (int x = 1; x < 23; x += 2)
      p.room(x, y, (char)('@' + (x * 7 + y * 3) % 35), (x + y) % 4 ? 'B' : 'E', (char)('A' + (x + 2 * y) % 50));
  for (int y = 0; y < 23; y += 2)
    for (int x = 0; x < 23; x += 2)
      p.corner(x, y, (x + y) % 6 ? 'C' : '@', (x * y) % 5 ? 'B' : '@');
  for (int y = 0; y < 23; y += 2)
    for (int x = 1; x < 23; x += 2)
      p.link(x, y, (x + y) % 7 == 0 ? 'D' : '@');
  for (int y = 1; y < 23; y += 2)
    for (int x = 0; x < 23; x += 2)
      p.link(x, y, (x + y) % 5 == 0 ? 'C' : '@');
  p.room(11, 11, 'J', 'A', 'A');
  return p.text();
}
