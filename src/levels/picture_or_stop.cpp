#include "levels/picture_or_stop.h"

#include "kits/graphics/graphics.h"
#include "shell/shutdown.h"

void showPictureOrStop(gfx::LibraryHandle& library, const char* member, int x, int y, int page) {
  if (gfx::showLibraryPicture(library, member, x, y, page) == 0) return;
  setErrorText("Cannot find the library file.  Please re-install program.");
  appendErrorText(member);
  shutDown();
}
