#pragma once
// The stored references of a run: a folder holding its trace ("trace.txt")
// and its screenshots (*.png). A run agrees with them when its trace is the
// same byte for byte and each screenshot has the same pixels.
//
// After a change that alters the game on purpose, run the tests with
// LQ_UPDATE_REFERENCES=1: each run then writes its files over its stored
// references (and removes those it no longer makes) instead of comparing.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace lqtest {

namespace fs = std::filesystem;

constexpr const char* kTraceReference = "trace.txt";

bool updatingReferences();  // LQ_UPDATE_REFERENCES=1

// The run's files by their name in the reference folder. Gives one readable
// message for each file that disagrees (empty when all agree): the first
// differing frame of a trace, the first differing pixel of a screenshot, a
// file missing on either side.
std::vector<std::string> compareWithReferences(const fs::path& referenceDir,
                                               const std::map<std::string, fs::path>& produced);

}  // namespace lqtest
