#pragma once
// The four sets of information pages of the menu: white framed pages of
// text with the game's figures beside it, one key a page, Esc leaving at once.

enum class PageSet { instructions, ordering, bbs, about };

// The white page with its blue frame on the active page, blue text on white.
void drawPageFrame();
// Shows the set page by page on the page that is on screen. The
// Instructions show the words and pictures of the level in memory.
void showPageSet(PageSet set);
