#pragma once
// How to say the words the speech device says wrongly: the episode's
// pronunciations file ("lq3.say"), one "word how-to-say-it" a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Pronunciation {
  std::string word;  // 1-7 letters a-z
  std::string say;   // letters, blanks, ' and -
};

// The lines that fit; any other line is passed over.
std::vector<Pronunciation> parsePronunciations(const uint8_t* text, std::size_t length);

// The episode's file, read once; none when it is missing.
const std::vector<Pronunciation>& episodePronunciations();
// What the speech device is to say for `word`.
std::string howToSay(const char* word);

void resetPronunciations();
