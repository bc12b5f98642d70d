#pragma once
// Start-up data for an episode, made with the graphics kit's own writers:
// every start-up picture a plain field of one colour, so the screen shows
// which one is up.
#include <string>

// Colours of the pictures as they land on the pages.
constexpr int kTitleColour = 5;
constexpr int kSplashColour[4] = {1, 2, 3, 4};  // prefix.20 .. prefix.23
constexpr int kStaticColour = 6;

struct EpisodeDataOptions {
  bool libraries = true;    // prefix.1 and prefix.2
  bool wordLibrary = true;  // prefix.2 alone
  bool title = true;        // prefix.7
  bool song = true;         // prefix.4, the song start-up plays (the one the data build made)
  bool level = true;        // the first level, the words and their pictures (the data build's), which start-up loads
};

void writeEpisodeData(const std::string& directory, const std::string& prefix, EpisodeDataOptions options = {});
