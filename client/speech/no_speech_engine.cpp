// The engine of a build without the speech service's client library: never available.

#include "client/speech/speech_engine.h"

namespace {

class no_speech_engine : public tesk_speech_engine
{
public:
  int open() override { return 0; }
  int is_open() const override { return 0; }
  void close() override {}
  int say(const char*) override { return 0; }
  void cancel() override {}
  int busy() const override { return 0; }
  int set_rate(int) override { return 0; }
  int set_voice(const char*) override { return 0; }
  int voices(std::vector<std::string>&) override { return 0; }
  const char* error() const override { return "this build of Ruvane has no speech support"; }
};

}  // namespace

int tesk_speech_built_in()
{
  return 0;
}

std::unique_ptr<tesk_speech_engine> tesk_speech_engine_create()
{
  return std::make_unique<no_speech_engine>();
}
