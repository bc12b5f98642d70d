#pragma once
// The chosen figure's pictures: the lifter coming down, the lifter carrying
// this figure up, and the 26 hero frames. The story pictures go on between
// the cuts.
void loadHeroFigure();
