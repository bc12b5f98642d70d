#include "records/level_tables.h"

std::array<Murkle, kMaxMurkles> MurkleTable;
int16_t murkleCount = 0;
int16_t murkleStartCount = 0;
std::array<Faller, kMaxFallers> FallerTable;
int16_t fallerCount = 0;
std::array<ItemSpot, kMaxBuckets> BucketSpots;
int16_t bucketCount = 0;
std::array<ItemSpot, kMaxBooks> BookSpots;
int16_t bookCount = 0;
std::array<TileSpot, kLetterSpotCount> LetterSpots;
std::array<TileSpot, kMaxAnimatedTiles> AnimatedTiles;
int16_t animatedCount = 0;
std::array<TileSpot, kMaxFrontTiles> FrontTiles;
int16_t frontCount = 0;
std::array<FrameAnchor, kFrameCount> FrameAnchors;

void resetLevelTables() {
  MurkleTable = {};
  for (int i = 0; i < kMaxMurkles; ++i) MurkleTable[i].moveTimer = static_cast<int16_t>(i);
  murkleCount = murkleStartCount = 0;
  FallerTable = {};
  fallerCount = 0;
  BucketSpots = {};
  bucketCount = 0;
  BookSpots = {};
  bookCount = 0;
  LetterSpots = {};
  AnimatedTiles = {};
  animatedCount = 0;
  FrontTiles = {};
  frontCount = 0;
  FrameAnchors = {};
}
