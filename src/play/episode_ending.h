#pragma once
// After the twentieth level: the closing picture and the episode's story
// pages one key each, the score into the high-score table, the next seven
// words, a key, then the menu. The game starts again at level 1.
void episodeEnding();
