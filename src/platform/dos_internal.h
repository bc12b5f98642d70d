#pragma once
// Between the DOS service files only.
namespace pc {

void closeAllDosFiles();

}  // namespace pc
