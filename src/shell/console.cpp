/*
 * Sends text lines to DOS standard output and drains the BIOS keys, reading only while one waits.
 */
#include "shell/console.h"

#include <cstring>

#include "platform/bios.h"
#include "platform/dos.h"

void writeLine(const char* text) {
  pc::dosWriteStdout(text, std::strlen(text));
  pc::dosWriteStdout("\r\n", 2);
}

void emptyBiosKeyBuffer() {
  while (pc::biosKeyWaiting()) pc::biosReadKey();
}
