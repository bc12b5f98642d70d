#pragma once
// Where the player and high-score files live: the directory named on the
// command line; else the data directory when it can be written (a build
// tree, a copy of the user's own); else, for an installed copy whose data
// is read-only, a directory of the user's own for this episode under
// $XDG_DATA_HOME (~/.local/share when unset): lexiquest/lq3.
#include <string>

// Decides the place once, at start-up (after the command line is read).
void chooseSavePlace();
// The DOS name of one of the files there.
std::string savedFileName(const std::string& fileName);
// The DOS name of one of the files another episode's program keeps where it
// would by itself: in the data directory beside this one when that is named
// for its episode (build/data/lq3 and build/data/lq2), else in the user's
// directory for that episode. Empty when the episodes share one place (a
// directory named on the command line) or that place cannot be told.
std::string otherEpisodeFileName(const std::string& otherPrefix, const std::string& fileName);
// Makes the user's own directory when it is the place and is not there yet;
// false when it cannot be made.
bool makeSavePlace();

void resetSavePlace();
