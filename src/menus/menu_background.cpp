/*
 * Prepares the hidden page and makes it the drawing target, so callers can add text before
 * gfx::showPage reveals it.
 */
#include "menus/menu_background.h"

#include "kits/graphics/graphics.h"
#include "records/pages.h"

int hiddenPage() { return gfx::shownPage() ^ 1; }

void drawMenuBackground() {
  const int page = hiddenPage();
  gfx::clearPage(11, page);
  gfx::copyRect(0, 0, 197, 175, page::kMenuPicture, 60, 10, page);
  gfx::setBackColor(15);
  gfx::setActivePage(page);
  gfx::setColor(0);
}
