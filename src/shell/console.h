#pragma once
// The text console as start-up and shutdown use it, before and after the
// game's own keyboard handler.

// The text and a DOS line break on standard output.
void writeLine(const char* text);
// Reads every key the BIOS holds, so none is left for whoever reads next.
void emptyBiosKeyBuffer();
