#pragma once
// The floating points text: it rises a pixel a frame over the cell where the
// award was won, and vanishes for good once that cell leaves the view.

void drawScorePopup(int back);
