#pragma once
// The graphics operations the game draws through: display, pages, buffers,
// pictures from libraries and files, palette, drawing and 8x8 text.
// Results are 0 for success; the game ignores most of them.
#include <cstdint>

#include "kits/graphics/display_palette.h"
#include "kits/graphics/graphics_state.h"
#include "kits/graphics/kit_buffer.h"
#include "kits/graphics/library_handle.h"

namespace gfx {

constexpr int kEgaDisplay = 0x0D;                            // the display type the game asks for: EGA 320x200x16
constexpr int kSolid = 1;                                    // the one fill and line style
constexpr int kOutline = 1, kFill = 2, kOutlineAndFill = 3;  // drawRect modes
constexpr int kOpaqueText = 0, kTransparentText = 1;         // selectFont

// Display.
int verifyDisplay(int displayType);  // non-zero when that display is absent
void setDisplayMode(bool graphics);  // BIOS mode 0Dh, or text mode 3
void setModeCheck(bool on);
void setKitWorkBuffer(uint8_t* buffer, int size);
// Loads registers 0-16 at the next display refresh and waits for it.
void setPalette(const DisplayPalette& palette);
int setActivePage(int page);
int showPage(int page);
int shownPage();
int activePage();  // where drawing and text go

// Pictures (libraries are opened with openLibrary, library_handle.h). A
// picture that is not there gives kPictureMissing; one that is there but
// does not decode (short, or its data not ending with its last line) gives
// kPictureDamaged, and what was decoded before the damage stays drawn.
constexpr int kPictureMissing = 1;
constexpr int kPictureDamaged = 2;
int showLibraryPicture(LibraryHandle& library, const char* member, int x, int y, int page);
int showPictureFile(const char* file, int x, int y, int page);
// The buffer takes the picture's size.
int loadLibraryPicture(LibraryHandle& library, const char* member, KitBuffer& buffer);
int readLibraryPalette(LibraryHandle& library, const char* member, DisplayPalette& palette);
int readFilePalette(const char* file, DisplayPalette& palette);

// Buffers and pages (createBuffer and clearBuffer in kit_buffer.h).
int clearPage(int colour, int page);
void drawToBuffer(KitBuffer* buffer);  // nullptr: back to the active page
// The page's rectangle to the buffer at (bx, by).
int pageToBuffer(int x1, int y1, int x2, int y2, int page, KitBuffer& buffer, int bx, int by);
// The buffer's pixels from (bx, by) onto the page's rectangle.
int bufferToPage(const KitBuffer& buffer, int bx, int by, int x1, int y1, int x2, int y2, int page);
// operation: 0 copy, 1 AND, 2 OR, 3 XOR.
int bufferToBuffer(const KitBuffer& source, int x1, int y1, int x2, int y2, KitBuffer& target, int x, int y,
                   int operation);
// The whole buffer with its top-left at (x, y), clipped at every page edge;
// sprites are their mask by AND (1), then their picture by OR (2).
int putImage(const KitBuffer& buffer, int operation, int x, int y, int page);
int copyRect(int x1, int y1, int x2, int y2, int sourcePage, int x, int y, int targetPage);
// Many 16x16 squares from one page to another, in the order given, each as
// copyRect copies it: the tiles of a whole view in one call.
struct SquareCopy {
  int16_t sx, sy, x, y;  // the square's top left on the source page, and where it goes
};
constexpr int kSquareSize = 16;
int copySquares(const SquareCopy* squares, int count, int sourcePage, int targetPage);

// Drawing state.
void setColor(int colour);
void setBackColor(int colour);
int setFillStyle(int style, int colour);
int setLineStyle(int style, int width);
void selectFont(int transparency);

// Drawing, on the active page or the drawToBuffer target.
int drawRect(int x1, int y1, int x2, int y2, int mode);
int drawSquare(int x, int y, int size, int mode);
int drawLine(int x1, int y1, int x2, int y2);
int getPixel(int x, int y);  // colour, or -1 off the surface
int putPixel(int x, int y, int colour);
int drawText(int x, int y, const char* text);

}  // namespace gfx
