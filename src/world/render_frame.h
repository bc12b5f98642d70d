#pragma once
// One frame of play: the view follows the hero, then the whole frame is
// composed in the display page that is not shown. On return it is complete
// in page drawnPage, which is also the active page; the caller shows it.

void renderFrame();
