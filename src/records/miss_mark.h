#pragma once
// The miss image: where a slime pour found nothing to land on.
#include <cstdint>

struct MissMarkRecord {
  int16_t column = 0, row = 0;  // cells
  int16_t framesLeft = 0;
};
extern MissMarkRecord MissMark;
