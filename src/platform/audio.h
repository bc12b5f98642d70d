#pragma once
// The one audio stream of the PC: the speaker (timer channel 2 gated by
// port 61h) and an FM card, mixed and handed to the host in machine-time
// order, so what is heard follows what the ports said when they said it.
#include <cstddef>
#include <cstdint>

namespace pc {

constexpr int kSampleRate = 48000;

// The FM card's output; the sound kit installs one.
class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual void render(int16_t* samples, std::size_t count) = 0;  // mono, kSampleRate
  // The time of `count` samples passes unheard: whatever the program can
  // read of the source must come out as if they had been rendered.
  virtual void pass(std::size_t count) = 0;
};
void setFmSource(AudioSource* source);  // nullptr: no FM card

// Whether the PC has an FM card to play music on. The host says so when it
// is made: the headless host always, the window host when it has an audio
// device, neither with --no-music. True until a host says otherwise.
void setMusicCardPresent(bool present);
bool musicCardPresent();

// Levels 0.0-1.0 of the two sources in the mix.
void setSpeakerLevel(double level);
void setFmLevel(double level);

// Renders everything up to machine time `time` and gives it to the host.
// The machine calls it before every change of the speaker and before every
// interrupt it delivers.
void renderAudioUntil(uint64_t time);

void resetAudio();

}  // namespace pc
