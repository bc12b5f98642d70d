/*
 * Supplies one constant Episode, with its file names, level titles and notice screen, to whoever
 * calls episode(). lq3.cpp defines the same function, so a program can link only one of the two.
 */
#include "records/episode.h"

extern const uint8_t kNoticeScreen[];

namespace {

// The values follow the order of Episode's members. The row of 20 numbers repeats the six values
// 4, 0, 10, 12, 14, 19 three times and breaks off after 4, 0 (18 + 2).
const Episode kEpisode2 = {
    "lq2",
    ".lq2",
    {".lq2", ".lq1", ".lq3"},
    {"lq2.4", "lq2.5", "lq2.6"},
    "high.lq2",
    "    LQ2 E   <enter>",
    {4, 0, 10, 12, 14, 19, 4, 0, 10, 12, 14, 19, 4, 0, 10, 12, 14, 19, 4, 0},
    {"lq2.10", "lq2.11", nullptr, nullptr},
    {{
        {"Level 1", "You enter the Cave"},  {"Level 2", "The Maze Cave"},
        {"Level 3", "The Slime Cave"},      {"Level 4", "Murklebad Cavern"},
        {"Level 5", "The Miner's Cave"},    {"Level 6", "The Mushroom Cave"},
        {"Level 7", "The Platform Cave"},   {"Level 8", "The Cave of Rubble"},
        {"Level 9", "A Neighbor's Castle"}, {"Level 10", "The Tower Castle"},
        {"Level 11", "The Slime Factory"},  {"Level 12", "Cooking in the Slime Factory"},
        {"Level 13", "The Forest House"},   {"Level 14", "The Hill Houses"},
        {"Level 15", "The Tree Houses"},    {"Level 16", "The Waterfalls"},
        {"Level 17", "Table Rock Desert"},  {"Level 18", "Hole-in-the-Wall"},
        {"Level 19", "New Mexico Pueblo"},  {"Level 20", "Flash Flood"},
    }},
    kNoticeScreen,
};

}  // namespace

const Episode& episode() { return kEpisode2; }
