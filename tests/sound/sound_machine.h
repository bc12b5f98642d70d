#pragma once
// A scratch DOS directory and a reset machine with an FM card, heard by a
// host that keeps every sample.
#include "dos_fixture.h"
#include "listening_host.h"
#include "platform/audio.h"
#include "platform/inspect.h"
#include "platform/machine.h"

class SoundMachine : public DosDirectory {
 protected:
  void SetUp() override {
    DosDirectory::SetUp();
    pc::installHost(&host_);
    pc::resetMachine();
    pc::setMusicCardPresent(true);
    pc::clearInspect();
  }

  ListeningHost host_;
};
