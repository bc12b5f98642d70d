/*
 * Converts indexed pictures to PCX bytes and back through the graphics kit, turning its failure
 * results into ToolErrors. Decoding reads the header first, because its size decides how much
 * pixel memory to set aside.
 */
#include "pcx_picture.h"

#include "kits/graphics/byte_stream.h"
#include "kits/graphics/pcx_decode.h"
#include "kits/graphics/pcx_encode.h"
#include "source_error.h"

namespace tools {

std::vector<std::uint8_t> encodePicturePcx(const IndexedPicture& picture) {
  gfx::PictureColours colours{};
  for (int i = 0; i < 16; ++i) colours[i] = {kEgaColours[i].r, kEgaColours[i].g, kEgaColours[i].b};
  // The encoder reports failure by an empty result, not by an exception.
  std::vector<std::uint8_t> bytes = gfx::encodePcx(picture.width, picture.height, picture.pixels.data(), colours);
  if (bytes.empty())
    throw ToolError("a picture of " + std::to_string(picture.width) + "x" + std::to_string(picture.height) +
                    " cannot be a PCX file");
  return bytes;
}

DecodedPcx decodePicturePcx(const std::vector<std::uint8_t>& bytes, const std::string& what) {
  std::uint8_t scratch[4096];
  gfx::MemorySource headerSource(bytes.data(), bytes.size());
  gfx::ByteStream headerStream(headerSource, scratch, sizeof scratch);
  gfx::PcxHeader header;
  if (gfx::readPcxHeader(headerStream, header) != 0) throw ToolError(what + ": not a 16-colour PCX picture");
  DecodedPcx decoded{IndexedPicture(header.width, header.height), {}};
  for (int i = 0; i < 16; ++i)
    decoded.colours[i] = {header.colours[i].r, header.colours[i].g, header.colours[i].b, 255};
  // The header stream has already moved on, so decoding gets a new source that starts at the first
  // byte; the scratch buffer can be reused.
  gfx::MemorySource source(bytes.data(), bytes.size());
  gfx::ByteStream stream(source, scratch, sizeof scratch);
  // The surface points into the picture's own pixels, so the decoder fills the result directly.
  gfx::Surface surface{decoded.picture.pixels.data(), header.width, header.height};
  if (gfx::decodePcx(stream, surface, 0, 0) != 0) throw ToolError(what + ": the PCX picture is damaged or short");
  return decoded;
}

}  // namespace tools
