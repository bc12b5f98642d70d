// The game's own library reader opens what the library tool writes.
#include <gtest/gtest.h>

#include "kits/graphics/byte_stream.h"
#include "kits/graphics/library_handle.h"
#include "kits/graphics/pcx_decode.h"
#include "library_file.h"
#include "pcx_picture.h"
#include "platform/dos.h"
#include "temp_folder.h"
#include "text_source.h"

namespace {

using tools_test::TempFolder;

TEST(LibraryTool, TheKitOpensToolMadeLibrariesAndDecodesTheirMembers) {
  TempFolder folder;
  tools::IndexedPicture picture(37, 5);
  // Values stay within 0 to 15 and neighbours always differ (0, 7, 14, 5 and so on), so a pixel
  // that is shifted by one place shows up.
  for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<std::uint8_t>(i * 7 % 16);
  std::vector<tools::NamedBytes> members = {{"font.lq", tools::encodePicturePcx(tools::IndexedPicture(8, 8, 3))},
                                            {"static.lq", tools::encodePicturePcx(picture)}};
  const std::vector<std::uint8_t> library = tools::createLibrary(members, 0, 0, "lq3.1");
  tools::writeBinaryFile(folder / "lq3.1", library);

  pc::resetDos();
  // The kit opens the library by its bare name, so the DOS current directory must be set to the
  // test's folder first.
  pc::setDosCurrentDirectory(folder.path());
  gfx::LibraryHandle handle;
  ASSERT_EQ(gfx::openLibrary(gfx::kLibraryFileMode, "lq3.1", handle, nullptr, 0), 0);
  gfx::LibraryMemberInfo member;
  // The member was added as static.lq; the mixed case checks that the lookup ignores case.
  ASSERT_EQ(gfx::findMember(handle, "STATIC.lq", member), 0);
  gfx::closeLibrary(handle);
  pc::resetDos();

  std::uint8_t scratch[1024];
  // Decodes from the bytes in memory at the offset and length the kit found, so the handle can
  // already be closed.
  gfx::MemorySource source(library.data() + member.offset, member.length);
  gfx::ByteStream stream(source, scratch, sizeof scratch);
  // 0xFF is not a value the picture uses, so a pixel the decoder leaves out cannot pass for a
  // correct one.
  std::vector<std::uint8_t> pixels(37 * 5, 0xFF);
  gfx::Surface surface{pixels.data(), 37, 5};
  ASSERT_EQ(gfx::decodePcx(stream, surface, 0, 0), 0);
  EXPECT_EQ(pixels, picture.pixels);
}

}  // namespace
