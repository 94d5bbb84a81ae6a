#include "client/speech/speech_requests.h"

int tesk_speech_requests::has(int kind) const
{
  for (int i = 0; i < count_; i++)
    if (items_[i].kind == kind)
      return 1;
  return 0;
}

void tesk_speech_requests::remove(int index)
{
  for (int i = index; i < count_ - 1; i++)
    items_[i] = items_[i + 1];
  count_--;
  items_[count_] = tesk_speech_request();
}

int tesk_speech_requests::add(const tesk_speech_request& request)
{
  const int kind = request.kind;
  if (kind == TESK_SPEECH_REQUEST_QUIT) {
    while (count_ > 0)
      remove(count_ - 1);
  }
  if (kind == TESK_SPEECH_REQUEST_SAY || kind == TESK_SPEECH_REQUEST_STOP) {
    // Text not yet handed over is stale once newer text or a stop comes.
    for (int i = count_ - 1; i >= 0; i--)
      if (items_[i].kind == TESK_SPEECH_REQUEST_SAY)
        remove(i);
  }
  if (kind == TESK_SPEECH_REQUEST_RATE || kind == TESK_SPEECH_REQUEST_VOICE) {
    for (int i = 0; i < count_; i++)
      if (items_[i].kind == kind) {
        items_[i] = request;
        return 1;
      }
  }
  // The same request twice in a row does what the newer one does once.
  if (count_ > 0 && items_[count_ - 1].kind == kind) {
    items_[count_ - 1] = request;
    return 1;
  }
  if (count_ >= capacity)
    return 0;
  items_[count_++] = request;
  return 1;
}

int tesk_speech_requests::take(tesk_speech_request& out)
{
  if (count_ == 0)
    return 0;
  out = items_[0];
  remove(0);
  return 1;
}
