#pragma once
// Everything that differs between the two episode programs. Each program
// links exactly one record; no code asks which one it is.
struct Episode {
  const char* prefix;  // "lq3": every data file name is built from it
};

const Episode& episode();
