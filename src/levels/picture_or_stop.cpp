/*
 * Draws library pictures and turns failures into a fatal message; both functions stop through
 * stopNaming, which does not return.
 */
#include "levels/picture_or_stop.h"

#include "kits/graphics/graphics.h"
#include "shell/shutdown.h"

namespace {

[[noreturn]] void stopNaming(const char* name) {
  setErrorText("Cannot find the library file.  Please re-install program.");
  appendErrorText(name);
  shutDown();
}

}  // namespace

void showPictureOrStop(gfx::LibraryHandle& library, const char* member, int x, int y, int page) {
  // Any nonzero result stops here, whereas stopIfDamaged lets results other than damage through.
  if (gfx::showLibraryPicture(library, member, x, y, page) != 0) stopNaming(member);
}

int stopIfDamaged(int kitResult, const char* name) {
  if (kitResult == gfx::kPictureDamaged) stopNaming(name);
  return kitResult;
}
