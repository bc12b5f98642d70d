#include "kits/sound/song_image.h"

#include <binstr.h>

namespace sound {

binistream* SongImageProvider::open(std::string) const {
  // The stream only reads; it takes a non-const pointer all the same.
  auto* stream = new binisstream(const_cast<uint8_t*>(image_), length_);
  stream->setFlag(binio::BigEndian, false);
  stream->setFlag(binio::FloatIEEE);
  return stream;
}

void SongImageProvider::close(binistream* stream) const { delete stream; }

}  // namespace sound
