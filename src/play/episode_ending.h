#pragma once
// After the twentieth level: the closing picture, the story pages, a new game.
void episodeEnding();
