#include "kits/graphics/byte_stream.h"
#include "platform/dos.h"

namespace gfx {

int DosFileSource::read(uint8_t* out, int count) { return pc::dosRead(handle_, out, count); }

}  // namespace gfx
