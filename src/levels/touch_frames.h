#pragma once
// What the hero touches: the picture frames next to him (question marks to
// reveal words, pictures to match them) and the books, buckets and letters
// from his own column on.
#include <cstdint>

extern int16_t questionShift;   // 1-6: the frame with code c reveals word (c + questionShift) mod 7
extern int16_t matchCount;      // words matched in this level; the next free picture slot
extern int16_t celebrate;       // all seven matched: the level-complete sequence is due
extern int16_t booksCollected;  // books taken in this level

// The cells touched with the hero at (column, row): rows row - 5 .. row and
// columns column - 1 .. column + 3, inside the level but for its last row
// and column. Items count only from his own column on.
struct TouchWindow {
  int firstRow, lastRow, firstColumn, lastColumn;
  int firstItemColumn;
  bool holds(int c, int r, bool item) const {
    return r >= firstRow && r <= lastRow && c >= (item ? firstItemColumn : firstColumn) && c <= lastColumn;
  }
};
TouchWindow touchWindow(int column, int row);

// Scans the window around heroCol, heroRow; one frame at most, any number of items.
void touchFrames();
// Takes the book, bucket or letter marked in that cell.
void takeItem(int row, int column);

void resetTouchFrames();
void inspectTouchFrames();
