#pragma once
// The story pictures, one step at a time.
void storyStep();
