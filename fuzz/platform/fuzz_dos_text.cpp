// DOS text-mode reading of any file, in reads of any size: never more than
// the file holds, never a carriage return or a Ctrl-Z in what comes back.
#include <cstdint>
#include <cstdlib>

#include "common/fuzz_folder.h"
#include "platform/dos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const fuzzing::FuzzFolder folder("dos_text");
  pc::setDosCurrentDirectory(folder.path());
  const int chunk = data[0] % 64 + 1;
  folder.write("lq3.3", data + 1, size - 1);
  const int handle = pc::dosOpen("LQ3.3", pc::FileMode::read, true);
  if (handle < 0) std::abort();
  char buffer[64];
  std::size_t total = 0;
  for (int got; (got = pc::dosRead(handle, buffer, chunk)) != 0;) {
    if (got < 0 || got > chunk) std::abort();
    for (int i = 0; i < got; ++i) {
      if (buffer[i] == '\r' || buffer[i] == 26) std::abort();
    }
    total += got;
    if (total > size - 1) std::abort();
    if (pc::dosSeek(handle, 0, 1) > static_cast<long>(size - 1)) std::abort();
  }
  pc::dosClose(handle);
  return 0;
}
