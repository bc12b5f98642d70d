#pragma once
// Hands a song image in memory to the player as if it were a file.
#include <adplug/fprovide.h>

#include <cstddef>
#include <cstdint>

namespace sound {

class SongImageProvider : public CFileProvider {
 public:
  SongImageProvider(const uint8_t* image, std::size_t length) : image_(image), length_(length) {}
  binistream* open(std::string name) const override;
  void close(binistream* stream) const override;

 private:
  const uint8_t* image_;
  std::size_t length_;
};

}  // namespace sound
