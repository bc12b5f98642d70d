#pragma once
// Where the PC's picture goes in the window: a whole-number enlargement,
// shown 4:3 as a monitor showed it unless aspect correction is off, centred,
// the rest of the window being the border (overscan) colour.
namespace pc {

struct PictureLayout {
  int scale = 1;                            // whole-number enlargement of the source before the 4:3 stretch
  int x = 0, y = 0, width = 0, height = 0;  // where it lands in the window
};

// scale 0 fits the largest whole number the window holds; scale N asks for N
// and takes less when the window is too small. A window too small for even
// one times the picture gets it shrunk to fit, keeping its shape.
PictureLayout placePicture(int windowWidth, int windowHeight, int sourceWidth, int sourceHeight, bool aspect,
                           int scale);

// The window size for a requested scale (0: the default enlargement of 3).
void windowSizeFor(int sourceWidth, int sourceHeight, bool aspect, int scale, int& width, int& height);

}  // namespace pc
