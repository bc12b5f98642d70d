#pragma once
// A blank menu screen on the hidden page, which becomes the drawing target:
// grey-blue with the menu picture's panel, black text on white.
void drawMenuBackground();
// The page not shown.
int hiddenPage();
