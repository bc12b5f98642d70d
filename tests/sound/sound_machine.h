#pragma once
// A scratch DOS directory and a reset machine with an FM card, heard by a
// host that keeps every sample.
#include "dos_fixture.h"
#include "listening_host.h"
#include "platform/audio.h"
#include "platform/inspect.h"
#include "platform/machine.h"
#include "shell/entry.h"

class SoundMachine : public DosDirectory {
 protected:
  void SetUp() override {
    DosDirectory::SetUp();
    pc::installHost(&host_);
    resetEverything();
    pc::setMusicCardPresent(true);
  }

  ListeningHost host_;
};
