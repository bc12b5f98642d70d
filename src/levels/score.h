#pragma once
// The player's points and the floating text that shows each award.
#include <cstdint>

extern int32_t score;  // kept across levels

// What each award is worth, with the text the floating score shows.
struct PointValue {
  int16_t points;
  const char* text;
};
enum Award { kItemAward, kMurkleAward, kMatchAward, kSecretWordAward, kBonusAward };
inline constexpr PointValue PointValues[] = {{5, "5"}, {10, "10"}, {20, "20"}, {100, "100"}, {500, "500"}};

struct ScorePopupRecord {
  char text[4] = "";
  int16_t column = 0, row = 0;  // cells
  int16_t framesLeft = 0;
  int16_t kind = 0;  // 0 plain; 1 "Bonus #1": all books; 3 "Bonus #3": all words without a wrong picture
};
extern ScorePopupRecord ScorePopup;

// The score in decimal on the status frame (page 5), centred on x 93.
void drawScore();

void resetScore();
void inspectScore();
