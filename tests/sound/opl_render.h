#pragma once
// The FM chip emulators the sound library offers for an OPL2, each driving
// one of our songs with the library's own player, for comparing their cost
// and their sound.
#include <adplug/opl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OplEmulator {
  const char* name;         // the library's class
  const char* description;  // what it is, from the library's headers
};

// The library's: the reference (Nuked) first, then the others.
const std::vector<OplEmulator>& oplEmulators();
// The one the kit plays on: our own, held to the reference's samples.
const OplEmulator& kitsEmulator();

// A fresh emulator by its class name, making mono 16-bit samples at `rate`
// (ours only at the machine's rate).
std::unique_ptr<Copl> makeOplEmulator(const std::string& name, int rate);

// `seconds` of the song image played from its beginning (again from the
// beginning when it ends), mono.
std::vector<int16_t> renderSong(const std::string& emulator, const std::vector<uint8_t>& song, double seconds);
