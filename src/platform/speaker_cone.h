#pragma once
// What the PC's small speaker makes of the square wave it is driven with:
// its little cone cannot follow the sharp edges (a low-pass) and its housing
// gives little bass (a gentle high-pass). All of it is integer arithmetic,
// so the same run gives the same samples.
#include <cstdint>

namespace pc {

class SpeakerCone {
 public:
  static constexpr int kTrebleHz = 4500;  // each of the two low-pass stages
  static constexpr int kBassHz = 80;      // the high-pass

  // The sound of one sample of the driving wave; both at the output's scale.
  int32_t sound(int32_t drive);
  void rest() { *this = SpeakerCone{}; }
  // Still, with nothing driving it: silence comes out until it is driven.
  bool atRest() const { return cone_[0] == 0 && cone_[1] == 0 && air_ == 0 && lastCone_ == 0; }

 private:
  int64_t cone_[2] = {0, 0};  // the low-pass stages, scaled by 2^16
  int64_t air_ = 0;           // the high-pass, scaled by 2^16
  int32_t lastCone_ = 0;
};

}  // namespace pc
