#include "levels/level_loader.h"

#include <algorithm>
#include <string>

#include "kits/graphics/graphics.h"
#include "kits/sound/sound_kit.h"
#include "levels/difficulty.h"
#include "levels/level_reader.h"
#include "levels/match_state.h"
#include "levels/picture_or_stop.h"
#include "levels/score.h"
#include "levels/secret_word.h"
#include "levels/spoken_words.h"
#include "levels/title_card.h"
#include "levels/word_art.h"
#include "levels/words.h"
#include "music/music.h"
#include "platform/dos.h"
#include "platform/ports.h"
#include "records/demo_mode.h"
#include "records/episode.h"
#include "records/game_settings.h"
#include "records/hero_state.h"
#include "records/level_grids.h"
#include "records/level_state.h"
#include "records/level_tables.h"
#include "records/pages.h"
#include "records/random_numbers.h"
#include "records/render_state.h"
#include "records/resident.h"
#include "shell/shutdown.h"

namespace {

constexpr char kMissingFileText[] = "Cannot find one of the program files.  Please re-install from disk.";
constexpr int kAllSound = 2;
constexpr int kLastFit = 2;
constexpr int kViewColumns = 36, kViewRows = 19;

class DosLevelFile : public LevelBytes {
 public:
  explicit DosLevelFile(int handle) : handle_(handle) {}
  int read(uint8_t* into, int count) override { return pc::dosRead(handle_, into, count); }

 private:
  int handle_;
};

std::string levelFileName(int level) { return std::string(episode().prefix) + ".S" + std::to_string(level); }

[[noreturn]] void stopWith(const char* text) {
  setErrorText(text);
  shutDown();
}

// F1: a new song when the level's group of three changes.
void changeSong() {
  // A level number from a damaged player file may be negative; its group
  // still names one of the three songs.
  const int group = (levelIndex % 3 + 3) % 3;
  if (!GameSettings.musicAvailable || group == musicGroup) return;
  musicGroup = static_cast<int16_t>(group);
  stopSong();
  playMusic(episode().levelSongs[musicGroup]);
  if (GameSettings.musicAvailable && GameSettings.soundMode != kAllSound) stopSong();
}

// F3: the level's file, or level 0's when it has none.
int openLevelFile() {
  for (;;) {
    loadedLevel = levelIndex;
    const int handle = pc::dosOpen(levelFileName(levelIndex).c_str(), pc::FileMode::read);
    if (handle >= 0) return handle;
    if (levelIndex == 0) stopWith(kMissingFileText);
    levelIndex = 0;
  }
}

// F4-F13: the file into the grids and tables; a file that does not fit is refused.
LevelHeader readLevel() {
  const int handle = openLevelFile();
  DosLevelFile file(handle);
  LevelHeader header;
  const LevelFault fault = readLevelFile(file, residentMemory.scratch.get(), header);
  pc::dosClose(handle);
  if (fault == LevelFault::shortFile) stopWith(kMissingFileText);
  if (fault != LevelFault::none) {
    setErrorText("Bad level file ");
    appendErrorText(levelFileName(levelIndex).c_str());
    appendErrorText(": ");
    appendErrorText(levelFaultText(fault));
    shutDown();
  }
  pc::dosSetAllocationStrategy(kLastFit);
  return header;
}

// F4-F6: what the loader keeps of the header, the view, the hero and the Murkles.
void takeHeader(const LevelHeader& header) {
  levelWidth = static_cast<int16_t>(2 * header.width);
  levelHeight = static_cast<int16_t>(2 * header.height);
  backgroundColour = header.backgroundColour;
  backPicture = header.backPicture;
  dropPicture = header.dropPicture;
  exitColumn = header.exitColumn;
  exitRow = header.exitRow;
  const int c0 = header.heroColumn, r0 = header.heroRow;
  entryColumn = static_cast<int16_t>(c0 - 1);
  entryRow = static_cast<int16_t>(r0 - 4);
  // The view keeps the hero near its middle, and within the level.
  scrollX = static_cast<int16_t>(std::min(std::max(c0 - 18, 0), levelWidth - (kViewColumns + 1)));
  scrollY = static_cast<int16_t>(std::min(std::max(r0 - 11, 0), levelHeight - (kViewRows + 1)));
  heroX = static_cast<int16_t>((c0 - scrollX) * 8 + 16);
  heroY = static_cast<int16_t>((r0 - scrollY) * 8 + 32);
  startScrollX = scrollX;
  startScrollY = scrollY;
  startHeroX = heroX;
  startHeroY = heroY;
  heroY = static_cast<int16_t>(heroY + 8);  // a first load starts him a cell lower than a re-entry

  murkleCount = murkleStartCount;
  for (int i = 0; i < murkleStartCount; ++i) {
    Murkle& murkle = MurkleTable[i];
    murkle.column = murkle.startColumn;
    murkle.row = murkle.startRow;
    murkle.kind = static_cast<int16_t>(demoMode ? i % 4 : random(4));
  }
}

// F14: the tile sheet on page 3, the backdrop on page 2.
void showLevelPictures() {
  showPictureOrStop(mainLibrary, ("back" + std::to_string(backPicture) + ".lq").c_str(), 0, 0, 3);
  if (dropPicture != 0) showPictureOrStop(mainLibrary, ("drop" + std::to_string(dropPicture) + ".lq").c_str(), 0, 0, 2);
}

// F16: the status, and the squares that lie under the books and buckets.
void startStatus() {
  ScorePopup.column = ScorePopup.row = 0;
  drawScore();
  ScorePopup.kind = 0;
  wordBarSlot.fill(kUnmatchedSlot);
  auto saveUnder = [](ItemSpot& spot) {
    spot.sheetX = tileSheetX(spot.column, spot.row);
    spot.sheetY = tileSheetY(spot.column, spot.row);
  };
  std::for_each(BookSpots.begin(), BookSpots.begin() + bookCount, saveUnder);
  std::for_each(BucketSpots.begin(), BucketSpots.begin() + bucketCount, saveUnder);
}

void loadFirstTime() {
  changeSong();
  if (!demoMode || firstLoad) readWords();
  loadWordArt();
  prepareSpokenWords();
  takeHeader(readLevel());
  showLevelPictures();
  startStatus();
}

// R1-R2: every frame hides its word again; the view and the hero go back.
void enterAgain() {
  for (int column = 0; column < levelWidth; ++column)
    for (int row = 0; row < levelHeight; ++row) {
      const uint8_t code = cellCode(column, row);
      if (code < 2 * kFrameCodes) setCellCode(column, row, static_cast<uint8_t>(code % kFrameCodes));
    }
  scrollX = startScrollX;
  scrollY = startScrollY;
  heroX = startHeroX;
  heroY = startHeroY;
}

// C3: books and buckets back on their tiles, marked in their top-left cells.
void layItems() {
  for (int n = 0; n < bookCount; ++n) {
    const ItemSpot& book = BookSpots[n];
    setTileSheet(book.column, book.row, kBookSheetX, kBookSheetY);
    setCellCode(2 * book.column, 2 * book.row, static_cast<uint8_t>(kFirstBookCell + n));
  }
  for (int k = 0; k < bucketCount; ++k) {
    const ItemSpot& bucket = BucketSpots[k];
    setTileSheet(bucket.column, bucket.row, kBucketSheetX, kBucketSheetY);
    setCellCode(2 * bucket.column, 2 * bucket.row, static_cast<uint8_t>(kFirstBookCell + bookCount + k));
  }
}

// C4: without a backdrop, page 2 holds the tiles of the view.
void drawViewBackground() {
  if (dropPicture != 0) return;
  if (backgroundColour < 16) gfx::clearPage(backgroundColour, page::kBackground);
  const int hx = scrollX % 2, hy = scrollY % 2;
  const int firstColumn = scrollX / 2, firstRow = scrollY / 2;
  const int lastColumn = std::min(firstColumn + 17 + hx, levelWidth / 2 - 1);
  const int lastRow = std::min(firstRow + 9 + hy, levelHeight / 2 - 1);
  for (int row = firstRow; row <= lastRow; ++row)
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const int x = tileSheetX(column, row), y = tileSheetY(column, row);
      if (x < 0) continue;
      gfx::copyRect(x, y, x + 15, y + 15, page::kTileSheet, 16 - 8 * hx + 16 * (column - firstColumn),
                    32 - 8 * hy + 16 * (row - firstRow), page::kBackground);
    }
}

}  // namespace

int16_t loadLevel() {
  pc::outp(0x61, pc::inp(0x61) & ~0x03);  // speaker off
  drawnPage = page::kDisplayA;
  if (!firstLoad) showTitleCard();
  if (levelIndex == loadedLevel && loadedLevel >= 0)  // -1 is no level, whatever levelIndex says
    enterAgain();
  else
    loadFirstTime();
  applyDifficulty();
  for (int i = 0; i < murkleCount; ++i) {
    MurkleTable[i].column = MurkleTable[i].startColumn;
    MurkleTable[i].row = MurkleTable[i].startRow;
  }
  layItems();
  drawViewBackground();
  placeSecretWord();
  return 1;
}
