#include "shell/entry.h"

#include "platform/bios.h"
#include "platform/dos.h"
#include "platform/machine.h"
#include "platform/ports.h"

// Until the program proper is in: colour bars, a low hum on the speaker,
// and the end at a key press or when the window is closed.
void runProgram(const std::vector<std::string>&) {
  pc::biosSetVideoMode(pc::kEgaVideoMode);
  pc::Page& page = pc::display().pages[0];
  for (int i = 0; i < pc::kPageSize; ++i) page[i] = static_cast<uint8_t>(i % pc::kScreenWidth / 20);
  pc::outp(0x43, 0xB6);  // channel 2, square wave, divisor 16147
  pc::outp(0x42, 16147 & 0xFF);
  pc::outp(0x42, 16147 >> 8);
  pc::outp(0x61, pc::inp(0x61) | 3);
  pc::setCloseHandler([] { pc::dosExit(0); });
  pc::biosReadKey();
  pc::outp(0x61, pc::inp(0x61) & 0xFC);
  pc::dosExit(0);
}
