/*
 * Fills the Episode record for lq3 and returns it by reference from episode(), so callers share
 * one constant. Linking this definition or the one in lq2.cpp settles which episode a program has.
 */
#include "records/episode.h"

extern const uint8_t kNoticeScreen[];

namespace {

// The list of three extensions starts with the episode's own, as in lq2.cpp. The later list of
// four file names is full here, while lq2.cpp has nullptr in its last two places.
const Episode kEpisode3 = {
    "lq3",
    ".lq3",
    {".lq3", ".lq1", ".lq2"},
    {"lq3.4", "lq3.5", "lq3.6"},
    "high.lq3",
    "    LQ3 E   <enter>",
    {2, 6, 8, 9, 18, 19, 2, 6, 8, 9, 18, 19, 2, 6, 8, 9, 18, 19, 2, 6},
    {"lq3.10", "fstory1.lq", "fstory2.lq", "fstory3.lq"},
    {{
        {"Level 1", "The Haunted House"},
        {"Level 2", "The Haunted Condo"},
        {"Level 3", "Secret Passages"},
        {"Level 4", "The 3-Story House"},
        {"Level 5", "The Haunted City"},
        {"Level 6", "The Old Neighborhood"},
        {"Level 7", "The Pipe Room"},
        {"Level 8", "Backpacking in the Sierras"},
        {"Level 9", "Climbing the Boulders"},
        {"Level 10", "The Cloudy Castle"},
        {"Level 11", "The Country Castle"},
        {"Level 12", "The Cliff Houses"},
        {"Level 13", "In the Tree Tops"},
        {"Level 14", "The Underground Pueblo"},
        {"Level 15", "Sun on the Pueblo"},
        {"Level 16", "Shade in the Desert"},
        {"Level 17", "The Rock Maze"},
        {"Level 18", "The Outlaws' Hideout"},
        {"Level 19", "The Pueblo by the Spring"},
        {"Level 20", "Another Cavern"},
    }},
    kNoticeScreen,
};

}  // namespace

const Episode& episode() { return kEpisode3; }
