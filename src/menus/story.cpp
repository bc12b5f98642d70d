#include "menus/story.h"

// No story pictures yet.
void storyStep() {}
