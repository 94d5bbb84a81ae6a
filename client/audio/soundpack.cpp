#include "client/audio/soundpack.h"

#include "client/audio/audio_object.h"
#include "client/audio/ogg_decode.h"
#include "client/audio/playout.h"
#include "client/audio/sound_name.h"
#include "tesk_client_core/config_directory.h"
#include "tesk_client_core/debug_log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

tesk_sound_effect::~tesk_sound_effect()
{
  free(data);
}

tesk_soundpack::tesk_soundpack(const char* config_dir, long max_cached_bytes)
  : config_dir_(config_dir ? config_dir : "."), max_bytes_(max_cached_bytes)
{
}

tesk_soundpack::~tesk_soundpack()
{
  while (effects_) {
    tesk_sound_effect* gone = effects_;
    effects_ = gone->next;
    delete gone;
  }
}

tesk_soundpack* tesk_soundpack::Instance()
{
  static tesk_soundpack* instance = new tesk_soundpack(tesk_client_get_config_directory_path());
  return instance;
}

std::string tesk_soundpack::full_path(const std::string& relative) const
{
  return config_dir_ + "/" + relative;
}

void tesk_soundpack::parse_audio_tag(const char* data)
{
  if (!data)
    data = "";
  char name[tesk_sound_tag_token_max + 1];
  int n = 0;
  while (n < tesk_sound_tag_token_max && data[n] && !strchr(" \t\n\r", data[n])) {
    name[n] = data[n];
    n++;
  }
  name[n] = 0;
  if (!tesk_sound_name_is_safe(name)) {
    refuse(name);
    return;
  }
  tesk_sound_effect* effect = get_sound_data(name);
  if (!effect) {
    tesk_log(TESK_LOG_ERROR, "tesk_soundpack::parse_audio_tag - no sound available for '%s'\n",
             tesk_escaped(data).text());
    return;
  }
  tesk_audio_object::clear_queues();
  if (effect->playouts.value() >= tesk_soundpack_max_playouts) {
    tesk_log(TESK_LOG_VERBOSE, "tesk_soundpack::parse_audio_tag() - too many simultaneous playouts of '%s'\n",
             tesk_escaped(effect->name).text());
    return;
  }
  // The new object is on the play list (or already gone while audio is off).
  if (effect->channels == 2)
    new tesk_audio_playout_stereo_memory(effect->data, effect->size, &effect->playouts);
  else if (effect->channels == 1)
    new tesk_audio_playout_mono_memory(effect->data, effect->size, &effect->playouts);
  else
    tesk_log(TESK_LOG_ERROR, "tesk_soundpack::parse_audio_tag() - data for '%s' has %d channel format?\n",
             tesk_escaped(effect->name).text(), effect->channels);
}

void tesk_soundpack::refuse(const char* name)
{
  // A server repeating a bad name must not fill the log; the set stays bounded.
  if (refused_names_.count(name))
    return;
  if ((int)refused_names_.size() < tesk_soundpack_max_refused_names) {
    refused_names_.insert(name);
    tesk_log(TESK_LOG_DEBUG, "tesk_soundpack::parse_audio_tag() - refused sound name '%s', it is not played.\n",
             tesk_escaped(name).text());
  } else if (!refused_names_full_) {
    refused_names_full_ = 1;
    tesk_log(TESK_LOG_DEBUG, "tesk_soundpack::parse_audio_tag() - %d sound names refused, further ones are not "
                             "logged.\n", tesk_soundpack_max_refused_names);
  }
}

tesk_sound_effect* tesk_soundpack::get_sound_data(const char* name)
{
  std::string path = tesk_sound_pack_path(name);
  tesk_sound_effect* effect = find_or_create_sound_effect(path.c_str());
  if (!effect) {
    tesk_log(TESK_LOG_ERROR, "tesk_soundpack::get_sound_data() - could not create sound effect for name '%s', "
             "the cache is full of playing sounds.\n", tesk_escaped(name).text());
    return nullptr;
  }
  if (effect->state == TESK_SOUND_NOT_LOADED) {
    std::string custom = tesk_sound_custom_path(name);
    if (load_from_file(effect, full_path(custom).c_str()))
      effect->state = effect->state == TESK_SOUND_FROM_PACK ? TESK_SOUND_FROM_CUSTOM : TESK_SOUND_NOT_LOADED;
    else
      tesk_log(TESK_LOG_VERBOSE, "tesk_soundpack::get_sound_data() - unable to open custom soundpack file '%s'.  "
               "Falling back to normal locations.\n", tesk_escaped(custom.c_str()).text());
  }
  if (effect->state == TESK_SOUND_UNUSABLE)
    return nullptr;
  if (effect->state == TESK_SOUND_FROM_CUSTOM) {
    tesk_log(TESK_LOG_VERBOSE, "tesk_soundpack::get_sound_data() - got custom sound '%s'.\n",
             tesk_escaped(name).text());
    return effect;
  }
  if (effect->state == TESK_SOUND_FROM_PACK)
    return effect;
  if (!load_from_file(effect, full_path(path).c_str())) {
    // No file yet: the next request looks again (the updater may bring it).
    tesk_log(TESK_LOG_VERBOSE, "tesk_soundpack::get_sound_data() - file '%s' not found.\n",
             tesk_escaped(path.c_str()).text());
    return nullptr;
  }
  if (effect->state == TESK_SOUND_FROM_PACK) {
    tesk_log(TESK_LOG_VERBOSE, "tesk_soundpack::get_sound_data() - loaded sound '%s'.\n",
             tesk_escaped(path.c_str()).text());
    return effect;
  }
  if (effect->state == TESK_SOUND_UNUSABLE)
    tesk_log(TESK_LOG_VERBOSE, "tesk_soundpack::get_sound_data() - file '%s' failed decode.\n",
             tesk_escaped(path.c_str()).text());
  return nullptr;
}

tesk_sound_effect* tesk_soundpack::find_or_create_sound_effect(const char* path)
{
  mutex_.lock();
  clock_++;
  tesk_sound_effect* found = effects_;
  while (found && strcmp(found->name, path) != 0)
    found = found->next;
  if (!found && (count_ < tesk_soundpack_max_effects || drop_least_recently_used(nullptr, 0))) {
    found = new tesk_sound_effect;
    snprintf(found->name, sizeof found->name, "%s", path);
    found->next = effects_;
    effects_ = found;
    count_++;
  }
  if (found)
    found->last_used = clock_;
  mutex_.unlock();
  return found;
}

int tesk_soundpack::load_from_file(tesk_sound_effect* effect, const char* path)
{
  // A missing file is the usual case for the custom folder: no decoder warning for it.
  if (access(path, R_OK) != 0)
    return 0;
  tesk_oggdec_output out;
  int result = tesk_ogg_decode_from_file_to_memory(path, tesk_soundpack_decode_limit, &out);
  tesk_escaped escaped_path(path);
  const char* shown = escaped_path.text();
  switch (result) {
    case TESK_OGG_OK: break;
    case TESK_OGG_CANNOT_OPEN:
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_soundpack::load_from_file() - cannot open '%s'.\n", shown);
      return 0;
    case TESK_OGG_BAD_STREAM:
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_soundpack::load_from_file() - bad file format for '%s'.\n", shown);
      effect->state = TESK_SOUND_UNUSABLE;
      return 1;
    case TESK_OGG_TOO_LARGE:
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_soundpack::load_from_file() - file '%s' exceeds available decode space.\n",
               shown);
      effect->state = TESK_SOUND_UNUSABLE;
      return 1;
    default:
      tesk_log(TESK_LOG_DEBUG, "Error in tesk_soundpack::load_from_file() - decode failed for file '%s'.\n", shown);
      effect->state = TESK_SOUND_UNUSABLE;
      return 1;
  }
  if (out.rate != tesk_soundpack_rate) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_soundpack::load_from_file() - file '%s' had unusable sample rate %d.\n",
             shown, out.rate);
    effect->state = TESK_SOUND_UNUSABLE;
    return 1;
  }
  if (out.channels != 1 && out.channels != 2) {
    tesk_log(TESK_LOG_DEBUG, "Error in tesk_soundpack::load_from_file() - file '%s' had unusable channel count %d.\n",
             shown, out.channels);
    effect->state = TESK_SOUND_UNUSABLE;
    return 1;
  }
  if (!make_room(out.size, effect)) {
    // Not marked unusable: once sounds have finished there is room again.
    tesk_log(TESK_LOG_ERROR, "Error in tesk_soundpack::load_from_file() - no room for '%s' while the cached "
             "sounds are playing.\n", shown);
    effect->state = TESK_SOUND_NOT_LOADED;
    return 1;
  }
  out.apply_audio_fadein(tesk_soundpack_fade_ms);
  out.apply_audio_fadeout(tesk_soundpack_fade_ms);
  mutex_.lock();
  bytes_ -= effect->size;
  free(effect->data);
  effect->size = out.size;
  effect->channels = out.channels;
  effect->data = out.take_data();
  bytes_ += effect->size;
  effect->state = TESK_SOUND_FROM_PACK;
  mutex_.unlock();
  return 1;
}

int tesk_soundpack::make_room(long size, const tesk_sound_effect* keep)
{
  mutex_.lock();
  int fits = 1;
  while (bytes_ - keep->size + size > max_bytes_ && fits)
    fits = drop_least_recently_used(keep, 1);
  mutex_.unlock();
  return fits;
}

int tesk_soundpack::drop_least_recently_used(const tesk_sound_effect* keep, int loaded_only)
{
  // Effects being played are never dropped: their samples are in use on the audio thread.
  tesk_sound_effect** oldest = nullptr;
  for (tesk_sound_effect** link = &effects_; *link; link = &(*link)->next) {
    tesk_sound_effect* e = *link;
    if (e == keep || (loaded_only && !e->data) || e->playouts.value() > 0)
      continue;
    if (!oldest || e->last_used < (*oldest)->last_used)
      oldest = link;
  }
  if (!oldest)
    return 0;
  tesk_sound_effect* gone = *oldest;
  *oldest = gone->next;
  bytes_ -= gone->size;
  count_--;
  delete gone;
  return 1;
}
