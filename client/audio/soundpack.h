#pragma once
// The sound pack: the server names a sound ("weather/rain"), the pack finds its
// Ogg file (the player's custom folder first), decodes it once, keeps it in a
// bounded cache and plays it on the mixer, at most three copies at a time.

#include "client/audio/atomic_counter.h"

#include <cstdint>
#include <mutex>
#include <set>
#include <string>

constexpr int tesk_soundpack_decode_limit = 1764000;   // ten seconds of 44.1 kHz 16-bit stereo
constexpr int tesk_soundpack_rate = 44100;
constexpr int tesk_soundpack_fade_ms = 5;
constexpr int tesk_soundpack_max_playouts = 3;          // copies of one sound at a time
constexpr int tesk_soundpack_max_effects = 256;         // names remembered at once
constexpr long tesk_soundpack_max_cached_bytes = 48L * 1024 * 1024;   // decoded samples kept
constexpr int tesk_sound_effect_name_size = 1000;
constexpr int tesk_sound_tag_token_max = 5999;
constexpr int tesk_soundpack_max_refused_names = 64;    // refused names remembered, each logged once

enum tesk_sound_state
{
  TESK_SOUND_NOT_LOADED = 0,    // not tried yet, or no file was found last time
  TESK_SOUND_FROM_PACK = 3,
  TESK_SOUND_FROM_CUSTOM = 5,
  TESK_SOUND_UNUSABLE = 99,     // a file was there but cannot be used; not tried again
};

struct tesk_sound_effect
{
  tesk_sound_effect() = default;
  ~tesk_sound_effect();
  tesk_sound_effect(const tesk_sound_effect&) = delete;
  tesk_sound_effect& operator=(const tesk_sound_effect&) = delete;

  unsigned char* data = nullptr;   // decoded 16-bit samples, or null
  long size = 0;                   // bytes of data
  int channels = 0;                // 1 or 2
  char name[tesk_sound_effect_name_size] = {};   // "soundpack/NAME.ogg"
  int state = TESK_SOUND_NOT_LOADED;
  tesk_atomic_counter playouts;    // playouts of this effect that exist now
  uint64_t last_used = 0;          // the cache's clock at the last request
  tesk_sound_effect* next = nullptr;
};

class tesk_soundpack
{
public:
  // config_dir holds the "soundpack" folder; max_cached_bytes bounds the decoded samples kept.
  explicit tesk_soundpack(const char* config_dir, long max_cached_bytes = tesk_soundpack_max_cached_bytes);
  // Frees every effect: only once no playout of them exists.
  ~tesk_soundpack();
  tesk_soundpack(const tesk_soundpack&) = delete;
  tesk_soundpack& operator=(const tesk_soundpack&) = delete;

  // The process-wide pack in the configuration directory, made on first use.
  static tesk_soundpack* Instance();
  // Starts the process-wide updater thread (once); 1 when it runs.
  static int start_updater();
  // Asks the process-wide updater to end, waiting at most wait_ms for a run in progress.
  static void stop_updater(int wait_ms);

  // The "sound" tag: plays the sound named by the payload's first word.
  void parse_audio_tag(const char* data);
  // The effect for a server's sound name, loaded; null when there is none to play.
  tesk_sound_effect* get_sound_data(const char* name);
  // The cached effect for a relative path, or a new one; null when the cache is
  // full of sounds still playing.
  tesk_sound_effect* find_or_create_sound_effect(const char* path);
  // Decodes path into effect; 0 only when the file cannot be opened.
  int load_from_file(tesk_sound_effect* effect, const char* path);

  int effect_count() const { return count_; }
  long cached_bytes() const { return bytes_; }

private:
  std::string full_path(const std::string& relative) const;
  // Frees the least recently used effect nobody is playing, other than keep; 1 when one went.
  int drop_least_recently_used(const tesk_sound_effect* keep, int loaded_only);
  // Makes room for size more bytes of samples; 1 when they fit.
  int make_room(long size, const tesk_sound_effect* keep);
  // A name that may not be looked up: logged the first time only, never cached.
  void refuse(const char* name);

  std::string config_dir_;
  tesk_sound_effect* effects_ = nullptr;
  std::mutex mutex_;          // guards the list
  long max_bytes_;
  int count_ = 0;
  long bytes_ = 0;
  uint64_t clock_ = 0;
  std::set<std::string> refused_names_;   // already logged; the GUI thread's only
  int refused_names_full_ = 0;            // the last refusal logged said further ones are not
};
