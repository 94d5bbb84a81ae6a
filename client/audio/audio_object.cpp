#include "client/audio/audio_object.h"

#include "client/audio/mix_compress.h"

tesk_audio_object* tesk_audio_object::global_audio_play_list = nullptr;
tesk_audio_object* tesk_audio_object::global_audio_delete_list = nullptr;
std::mutex tesk_audio_object::play_mutex;
std::mutex tesk_audio_object::delete_mutex;
std::atomic<int> tesk_audio_object::global_audio_enabled{0};
std::atomic<int> tesk_audio_object::global_audio_starting{0};

void tesk_audio_object::add_global(tesk_audio_object* obj)
{
  {
    std::lock_guard<std::mutex> hold(play_mutex);
    obj->next = global_audio_play_list;
    global_audio_play_list = obj;
  }
  clear_queues();
}

void tesk_audio_object::clear_queues()
{
  // Nothing accumulates while audio is off: a new object is destroyed at once.
  if (!global_audio_enabled) {
    std::lock_guard<std::mutex> hold(play_mutex);
    clear_queue(global_audio_play_list);
  }
  std::lock_guard<std::mutex> hold(delete_mutex);
  clear_queue(global_audio_delete_list);
}

void tesk_audio_object::clear_queue(tesk_audio_object*& list)
{
  while (list) {
    tesk_audio_object* gone = list;
    list = gone->next;
    delete gone;
  }
}

void tesk_audio_object::fetch_channel_data(short* left, short* right)
{
  int sum_left = 0;
  int sum_right = 0;
  {
    std::lock_guard<std::mutex> hold_play(play_mutex);
    tesk_audio_object** link = &global_audio_play_list;
    while (*link) {
      tesk_audio_object* obj = *link;
      short l = 0, r = 0;
      if (obj->fetch_data(&l, &r)) {
        sum_left += l;
        sum_right += r;
        link = &obj->next;
        continue;
      }
      // Finished: relinked only, never freed on this thread.
      *link = obj->next;
      std::lock_guard<std::mutex> hold_delete(delete_mutex);
      obj->next = global_audio_delete_list;
      global_audio_delete_list = obj;
    }
  }
  *left = tesk_audio_compress(sum_left);
  *right = tesk_audio_compress(sum_right);
}
