/*
 * Turns a level into source text: settings and marker lists first, then a legend of tiles, then
 * the map. Each tile and its four cells become a Kind, and matching kinds share one legend entry
 * whose index gives its key. The whole legend is gathered before its first line is written,
 * because the number of entries decides how wide a key is.
 */
#include <algorithm>
#include <map>
#include <sstream>

#include "level_source.h"
#include "platform/joined_text.h"

namespace tools {

namespace {

// Keys in the order they are handed out; '#' starts a comment and is left out.
constexpr std::string_view kKeys =
    ".=abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!$%&*+-/:;<>?@^_~|()[]{},'\"`\\";

using Cells = std::array<int, 4>;  // -1: under a frame, any code will do
// A tile value with its four cells in reading order: upper left, upper right, lower left, lower
// right.
struct Kind {
  int value;
  Cells cells;
  auto operator<=>(const Kind&) const = default;
};

// Uses the short letter form only if all four cells have a letter, such as ".sst"; a single other
// code switches all four to numbers with commas between them.
std::string cellsText(const Cells& cells) {
  bool plain = true;
  for (int code : cells) plain = plain && (code == kEmptyCell || code == kSolidCell || code == kLadderCell);
  std::string text;
  for (int i = 0; i < 4; ++i) {
    if (plain) {
      text += cells[i] == kSolidCell ? 's' : cells[i] == kLadderCell ? 't' : '.';
    } else {
      text += pc::joinedText(i ? "," : "", std::to_string(cells[i]));
    }
  }
  return text;
}

// A tile covers two by two cells, so tile (3, 2) reads cells (6, 4), (7, 4), (6, 5) and (7, 5).
// Codes below kFrames become the wildcard -1.
Kind kindAt(const LevelFile& level, int column, int row) {
  Kind kind{level.tileAt(column, row), {}};
  for (int i = 0; i < 4; ++i) {
    int code = level.cellAt(2 * column + i % 2, 2 * row + i / 2);
    kind.cells[i] = code < kFrames ? -1 : code;
  }
  return kind;
}

// Only `kind` may hold wildcards; a -1 in `pattern` would match nothing but another -1.
bool fits(const Kind& pattern, const Kind& kind) {
  if (pattern.value != kind.value) return false;
  for (int i = 0; i < 4; ++i)
    if (kind.cells[i] != -1 && pattern.cells[i] != kind.cells[i]) return false;
  return true;
}

// An empty list writes no line at all; 23 spots give three lines, each starting with the key
// again.
void writeSpots(std::ostringstream& out, const std::string& key, const std::vector<Spot>& spots) {
  // Ten to a line keeps long lists readable.
  for (std::size_t i = 0; i < spots.size(); i += 10) {
    out << key;
    for (std::size_t j = i; j < spots.size() && j < i + 10; ++j) out << "  " << spots[j].column << ' ' << spots[j].row;
    out << '\n';
  }
}

}  // namespace

std::string writeLevelSource(const LevelFile& level) {
  std::ostringstream out;
  out << "sheet " << level.backPicture << "\nbackdrop " << level.dropPicture << "\nbackground ";
  if (level.backgroundColour == 16) {
    out << "none\n";
  } else {
    out << level.backgroundColour << '\n';
  }
  out << "hero " << level.hero.column << ' ' << level.hero.row << "\nexit " << level.exit.column << ' '
      << level.exit.row << '\n';
  writeSpots(out, "murkle", level.murkles);
  for (const FallerSpot& faller : level.fallers)
    out << "faller " << faller.column << ' ' << faller.top << ' ' << faller.bottom << '\n';
  writeSpots(out, "bucket", level.buckets);
  writeSpots(out, "book", level.books);
  // The order of the spots must survive, since a spot's position in the array tells which letter
  // it carries.
  writeSpots(out, "letter", std::vector<Spot>(level.letters.begin(), level.letters.end()));
  for (const FrameAnchor& anchor : frameAnchors(level))
    out << "frame " << anchor.code << ' ' << anchor.cell.column << ' ' << anchor.cell.row << '\n';
  writeSpots(out, "animated", level.animated);
  writeSpots(out, "front", level.front);

  // One legend entry per distinct tile and cells; a frame's anchor cell takes
  // whatever a matching entry holds there, since the frame replaces it.
  std::vector<Kind> kinds;
  std::vector<int> kindOf(level.tiles.size());
  // Tiles with four known cells go first, so that those with wildcards can join an existing entry.
  // In the other order a wildcard would be fixed as empty too early, and a later tile with a solid
  // cell there would need a second entry.
  for (int pass = 0; pass < 2; ++pass) {
    for (int row = 0; row < level.height; ++row) {
      for (int column = 0; column < level.width; ++column) {
        Kind kind = kindAt(level, column, row);
        bool underFrame = std::find(kind.cells.begin(), kind.cells.end(), -1) != kind.cells.end();
        if (underFrame != (pass == 1)) continue;
        std::size_t found = 0;
        while (found < kinds.size() && !fits(kinds[found], kind)) ++found;
        if (found == kinds.size()) {
          // With no match the wildcards become empty cells, which keeps the stored entries free of
          // -1, as fits() needs.
          for (int& code : kind.cells)
            if (code == -1) code = kEmptyCell;
          kinds.push_back(kind);
        }
        kindOf[row * level.width + column] = static_cast<int>(found);
      }
    }
  }
  // All keys of a source have the same width. There are 93 key characters, so a 94th entry makes
  // every key two characters long; index 100 is then 1 * 93 + 7, written "=f".
  const bool twoCharacters = kinds.size() > kKeys.size();
  auto key = [&](int index) {
    if (!twoCharacters) return std::string(1, kKeys[index]);
    return std::string{kKeys[index / kKeys.size()], kKeys[index % kKeys.size()]};
  };
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    out << "tile " << key(static_cast<int>(i)) << ' ';
    if (kinds[i].value == kNoTile) {
      out << "none";
    } else {
      out << kinds[i].value;
    }
    out << ' ' << cellsText(kinds[i].cells) << '\n';
  }
  out << "map\n";
  for (int row = 0; row < level.height; ++row) {
    for (int column = 0; column < level.width; ++column) out << key(kindOf[row * level.width + column]);
    out << '\n';
  }
  return out.str();
}

}  // namespace tools
