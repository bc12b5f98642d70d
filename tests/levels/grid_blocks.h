#pragma once
// The level grids and the scratch buffer as start-up allocates them: each
// grid column a block of its own, so that a write past one is caught.
#include "records/resident.h"

inline void allocateGridBlocks() {
  ResidentMemory& memory = residentMemory;
  memory.scratch = allocateBlock(kScratchBufferSize);
  for (auto& plane : memory.tilePlanes)
    for (auto& column : plane) column = allocateBlock(kGridBlockSize);
  for (auto& column : memory.cellColumns) column = allocateBlock(kGridBlockSize);
}
