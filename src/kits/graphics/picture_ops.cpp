/*
 * Fetches a picture or its colours from a library member or a separate file and delivers them to a
 * page, a buffer or a palette. Each public call pairs a source, readMember or readFile, with a
 * PictureReader that decides what becomes of the bytes; readThroughScratch runs that reader on a
 * buffered stream. A reader stops at its first non-zero result, which the source side turns into a
 * picture error code.
 */
#include <functional>

#include "kits/graphics/graphics.h"
#include "kits/graphics/pcx_decode.h"
#include "platform/dos.h"

namespace gfx {

namespace {

using PictureReader = std::function<int(ByteStream&)>;

// Reads through the game's work buffer when it has lent one.
int readThroughScratch(ByteSource& source, const PictureReader& read) {
  const GraphicsState& state = graphicsState();
  // The fallback buffer lives in this stack frame, so the stream is usable only until the reader
  // returns.
  uint8_t local[2048];
  ByteStream stream(source, state.workBuffer != nullptr ? state.workBuffer : local,
                    state.workBuffer != nullptr ? state.workBufferSize : static_cast<int>(sizeof local));
  return read(stream);
}

int damagedUnlessZero(int result) { return result == 0 ? 0 : kPictureDamaged; }

int readMember(LibraryHandle& library, const char* member, const PictureReader& read) {
  LibraryMemberInfo info;
  // Only an unreadable directory counts as damage; any other failed lookup is answered as a
  // missing picture.
  if (const int found = findMember(library, member, info))
    return found == kDirectoryUnreadable ? kPictureDamaged : kPictureMissing;
  const long at = static_cast<long>(info.offset);
  if (pc::dosSeek(library.file, at, 0) != at) return kPictureDamaged;
  // The member ends where its length says, so damage cannot read on into the next one.
  DosFileSource source(library.file, info.length);
  return damagedUnlessZero(readThroughScratch(source, read));
}

int readFile(const char* file, const PictureReader& read) {
  const int handle = pc::dosOpen(file, pc::FileMode::read);
  if (handle < 0) return kPictureMissing;
  DosFileSource source(handle);
  // Held rather than returned at once, so that the handle is closed whether or not the reader
  // succeeded.
  const int result = readThroughScratch(source, read);
  pc::dosClose(handle);
  return damagedUnlessZero(result);
}

PictureReader ontoPage(int page, int x, int y) {
  return [=](ByteStream& stream) {
    const Surface target = pageSurface(page);
    return target.valid() ? decodePcx(stream, target, x, y, PcxEnd::exact) : 1;
  };
}

PictureReader intoBuffer(KitBuffer& buffer) {
  return [&buffer](ByteStream& stream) {
    PcxHeader header;
    if (const int result = readPcxHeader(stream, header)) return result;
    // The header has to be read first, as it gives the size to create; the pixels then follow from
    // the same stream.
    if (const int result = createBuffer(buffer, header.width, header.height)) return result;
    return decodePcxPixels(stream, header, buffer.surface(), 0, 0, PcxEnd::exact);
  };
}

PictureReader paletteOf(DisplayPalette& palette) {
  return [&palette](ByteStream& stream) {
    PcxHeader header;
    if (const int result = readPcxHeader(stream, header)) return result;
    fillDisplayPalette(header.colours, palette);
    return 0;
  };
}

}  // namespace

int showLibraryPicture(LibraryHandle& library, const char* member, int x, int y, int page) {
  // Checked before the library is touched, so a bad page answers 1; found inside the reader, it
  // would come back as kPictureDamaged.
  if (!pageSurface(page).valid()) return 1;
  return readMember(library, member, ontoPage(page, x, y));
}

int showPictureFile(const char* file, int x, int y, int page) {
  if (!pageSurface(page).valid()) return 1;
  return readFile(file, ontoPage(page, x, y));
}

int loadLibraryPicture(LibraryHandle& library, const char* member, KitBuffer& buffer) {
  return readMember(library, member, intoBuffer(buffer));
}

int readLibraryPalette(LibraryHandle& library, const char* member, DisplayPalette& palette) {
  return readMember(library, member, paletteOf(palette));
}

int readFilePalette(const char* file, DisplayPalette& palette) { return readFile(file, paletteOf(palette)); }

}  // namespace gfx
