/*
 * Converts pictures to and from PCX, choosing the direction by the first argument. Reading and
 * conversion finish before the output is written, so a fault thrown there leaves the output file
 * alone.
 */
#include "command.h"
#include "pcx_picture.h"
#include "picture_source.h"
#include "png_file.h"
#include "text_source.h"

namespace lqtool {

int runPicture(const Arguments& args) {
  const std::string usage =
      "picture topcx IN.png|IN.txt|IN.sheet|IN.screen OUT.pcx [--nearest] | picture topng IN.pcx OUT.png";
  if (args.size() >= 3 && args[0] == "topcx") {
    if (args.size() == 4 && args[3] != "--nearest") throw tools::ToolError("usage: lqtool " + usage);
    if (args.size() > 4) throw tools::ToolError("usage: lqtool " + usage);
    // Four arguments can only mean --nearest here, so the count itself serves as the flag.
    tools::writeBinaryFile(args[2], tools::encodePicturePcx(tools::loadPicture(args[1], args.size() == 4)));
    return 0;
  }
  if (args.size() == 3 && args[0] == "topng") {
    tools::DecodedPcx decoded = tools::decodePicturePcx(tools::readBinaryFile(args[1]), args[1]);
    tools::RgbaPicture picture{decoded.picture.width, decoded.picture.height, {}};
    // The mask keeps the palette index within 0 to 15.
    for (std::uint8_t index : decoded.picture.pixels) picture.pixels.push_back(decoded.colours[index & 15]);
    tools::writePng(args[2], picture);
    return 0;
  }
  throw tools::ToolError("usage: lqtool " + usage);
}

}  // namespace lqtool
