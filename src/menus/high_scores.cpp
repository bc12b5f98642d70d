/*
 * Keeps the episode's high-score table in memory and in step with its file, and draws it for the
 * menu. Loading fills HighScoreTable, which recording then changes and writes back whole, so
 * loadHighScores has to come before recordHighScore or the stored scores would be overwritten. The
 * byte layout and the ranking are left to the table functions.
 */
#include "menus/high_scores.h"

#include <string>

#include "devices/key_entry.h"
#include "kits/graphics/graphics.h"
#include "levels/score.h"
#include "menus/players.h"
#include "menus/save_place.h"
#include "platform/dos.h"
#include "platform/inspect.h"
#include "records/episode.h"
#include "shell/shutdown.h"

HighScoreList HighScoreTable{};

namespace {

std::string highScoreFileName() { return savedFileName(episode().highScoreFile); }

bool writeTable() {
  const std::string name = highScoreFileName();
  // Only over the file start-up found or made: one deleted since is reported.
  const int handle = pc::dosOpen(name.c_str(), pc::FileMode::readWrite);
  if (handle < 0) return false;
  // The open only proves that the file is there; it is closed again before being replaced by name.
  pc::dosClose(handle);
  uint8_t bytes[kHighScoreFileMax];
  const std::size_t size = writeHighScores(HighScoreTable, bytes);
  return pc::dosReplaceFile(name.c_str(), bytes, static_cast<int>(size));
}

}  // namespace

void loadHighScores() {
  // Emptied first, so a missing, empty or unreadable file leaves no scores from an earlier load.
  HighScoreTable = HighScoreList{};
  const std::string name = highScoreFileName();
  const int handle = pc::dosOpen(name.c_str(), pc::FileMode::read);
  if (handle < 0) {
    // The empty file matters later: writeTable refuses to write where no file exists. It is
    // created only when makeSavePlace succeeds.
    if (makeSavePlace()) pc::dosClose(pc::dosCreate(name.c_str()));
    return;
  }
  uint8_t bytes[kHighScoreFileMax];
  const int got = pc::dosRead(handle, bytes, sizeof bytes);
  pc::dosClose(handle);
  if (got > 0) HighScoreTable = readHighScores(bytes, static_cast<std::size_t>(got));
}

void recordHighScore() {
  // Nothing is written when the score did not change the table.
  if (!enterHighScore(HighScoreTable, playerName, score)) return;
  if (!writeTable() && ErrorText[0] == '\0') setErrorText(kHighScoreProblemText);
}

void showHighScores() {
  const int page = gfx::shownPage();
  gfx::setActivePage(page);
  gfx::clearPage(11, page);
  gfx::setFillStyle(gfx::kSolid, 9);
  gfx::setColor(15);
  gfx::setBackColor(9);
  gfx::drawRect(60, 20, 254, 160, gfx::kOutlineAndFill);
  gfx::drawText(106, 28, "High Scores");
  for (int i = 0; i < kHighScoreCount; ++i) {
    const HighScoreEntry& entry = HighScoreTable[i];
    // Places without a positive score are left blank; as the table is sorted when scores enter,
    // these gather at the bottom.
    if (entry.score <= 0) continue;
    const int y = 44 + 10 * i;
    const std::string digits = std::to_string(entry.score);
    gfx::drawText(68, y, entry.name.data());
    // Right-aligned at x 248 with 8 pixels a digit: a score of 1250 starts at x 216.
    gfx::drawText(248 - 8 * static_cast<int>(digits.size()), y, digits.c_str());
  }
  readKey();
}

void resetHighScores() { HighScoreTable = HighScoreList{}; }

// "name score" for each place; an unused place is " 0".
void inspectHighScores() {
  for (int i = 0; i < kHighScoreCount; ++i)
    pc::inspectText("HighScoreTable." + std::to_string(i), [i] {
      return std::string(HighScoreTable[i].name.data()) + " " + std::to_string(HighScoreTable[i].score);
    });
}
