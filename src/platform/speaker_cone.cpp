#include "platform/speaker_cone.h"

#include <cmath>
#include <numbers>

#include "platform/audio.h"

namespace pc {
namespace {

constexpr int64_t kOne = 1 << 16;

// One-pole coefficients in units of 1/65536, worked out once. Division, not
// a shift, so a dying sound runs down to 0 instead of sticking at -1.
int64_t coefficient(double value) { return std::llround(value * static_cast<double>(kOne)); }
const int64_t kTreble = coefficient(1.0 - std::exp(-2.0 * std::numbers::pi * SpeakerCone::kTrebleHz / kSampleRate));
const int64_t kBass = coefficient(std::exp(-2.0 * std::numbers::pi * SpeakerCone::kBassHz / kSampleRate));

}  // namespace

int32_t SpeakerCone::sound(int32_t drive) {
  int64_t value = static_cast<int64_t>(drive) * kOne;
  for (int64_t& stage : cone_) {
    stage += (value - stage) * kTreble / kOne;
    value = stage;
  }
  const auto cone = static_cast<int32_t>(value / kOne);
  air_ = (air_ + static_cast<int64_t>(cone - lastCone_) * kOne) * kBass / kOne;
  lastCone_ = cone;
  return static_cast<int32_t>(air_ / kOne);
}

}  // namespace pc
