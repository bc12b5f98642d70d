/*
 * Shows the sound panel, waits for a choice and puts it into effect. Modes and lines run in
 * opposite directions, so the setting is turned into a line for the cursor and the chosen line
 * back into a mode. Esc takes the same path as a choice and ends in the same apply step.
 */
#include <cstdint>

#include "devices/key_entry.h"
#include "devices/speaker.h"
#include "kits/graphics/graphics.h"
#include "kits/sound/sound_kit.h"
#include "levels/spoken_words.h"
#include "records/action_flags.h"
#include "records/game_settings.h"
#include "records/resident.h"
#include "world/overlays.h"

namespace {

constexpr int kAllSoundLine = 0, kMusicOffLine = 1, kAllOffLine = 2;

// Without music "All Sound" is effects only, so mode 1 then has line 0.
int lineOfMode(int16_t mode) {
  if (mode == 0) return kAllOffLine;
  if (mode == 1 && GameSettings.musicAvailable == 1) return kMusicOffLine;
  return kAllSoundLine;
}

int16_t modeOfLine(int line) {
  // With musicAvailable 1 the top line gives mode 2; with 0 it gives mode 1, effects alone.
  if (line == kAllSoundLine) return static_cast<int16_t>(GameSettings.musicAvailable + 1);
  return line == kMusicOffLine ? 1 : 0;
}

void drawCursor(int line, const char* mark) { gfx::drawText(104, 82 + 12 * line, mark); }

// The line chosen; Esc gives back the line of `remembered`.
int chooseLine(int16_t remembered) {
  int line = lineOfMode(remembered);
  for (;;) {
    drawCursor(line, "*");
    const int16_t key = readKey();
    // Blanked before the key is acted on, so a move leaves no second star behind.
    drawCursor(line, " ");
    switch (key) {
      case '1':
      case '2':
      case '3':
        return key - '1';
      case keycode::kEnter:
        return line;
      case keycode::kEscape:
        return lineOfMode(remembered);
      case keycode::kUp:
        if (line > kAllSoundLine) --line;
        break;
      case keycode::kDown:
        if (line < kAllOffLine) ++line;
        break;
      default:
        break;
    }
  }
}

// The song calls are made only while there is music to stop or resume.
void applySoundMode(int16_t mode) {
  if (mode == 0) {
    stopEffect();
    silenceSpokenWords();
  }
  if (mode <= 1 && GameSettings.musicAvailable) stopSong();
  if (mode == 2 && GameSettings.musicAvailable) resumeSong();
}

}  // namespace

void soundMenu() {
  silenceSpeaker();
  const int16_t remembered = GameSettings.soundMode;
  const OnShownPage shown;
  gfx::setColor(4);
  gfx::setBackColor(15);
  gfx::bufferToPage(residentBuffers.soundPanel, 0, 0, 96, 56, 223, 136, shown.page);
  const int line = chooseLine(remembered);
  // chooseLine returns with the star blanked, so it is drawn again on the chosen line before the
  // colours change.
  drawCursor(line, "*");
  gfx::setBackColor(3);
  gfx::setColor(0);
  GameSettings.soundMode = modeOfLine(line);
  applySoundMode(GameSettings.soundMode);
  clearLatched(ActionFlags.sound);
  ActionFlags.escape = 0;
}
