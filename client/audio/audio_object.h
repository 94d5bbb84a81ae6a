#pragma once
// Sound objects and their mixer. Creating an object starts it: its constructor
// puts it on the global play list. The audio thread mixes one stereo frame at a
// time from every playing object and moves finished ones to the delete list;
// objects are created and destroyed only on the application's side. Callers
// never keep the pointer new returns: while audio is off the object is already gone.

#include <atomic>
#include <mutex>

constexpr int tesk_audio_rate = 44100;       // frames per second everywhere
constexpr int tesk_audio_channels = 2;

class tesk_audio_object
{
public:
  tesk_audio_object() = default;
  virtual ~tesk_audio_object() = default;
  tesk_audio_object(const tesk_audio_object&) = delete;
  tesk_audio_object& operator=(const tesk_audio_object&) = delete;

  // Writes one sample per channel; nonzero while more follow, 0 when finished
  // (the sample written by that call is not heard).
  virtual int fetch_data(short* left, short* right) = 0;

  tesk_audio_object* next = nullptr;   // link in whichever list holds the object

  // Puts obj at the head of the play list, then clear_queues().
  static void add_global(tesk_audio_object* obj);
  // While audio is off destroys every playing object; always destroys the finished ones.
  static void clear_queues();
  // Destroys every object of a list and empties it.
  static void clear_queue(tesk_audio_object*& list);
  // Mixes one frame of every playing object into 16 bits; the audio thread's only call.
  static void fetch_channel_data(short* left, short* right);

  static tesk_audio_object* global_audio_play_list;     // newest first
  static tesk_audio_object* global_audio_delete_list;   // finished, waiting for destruction
  static std::mutex play_mutex;                   // taken before delete_mutex
  static std::mutex delete_mutex;
  // Shared with the audio thread: 1 from start_audio until stop_audio.
  static std::atomic<int> global_audio_enabled;
  // 1 from a successful start until the first buffer was produced.
  static std::atomic<int> global_audio_starting;
};
