#include "shell/episode.h"

namespace {
const Episode kEpisode3 = {"lq3"};
}

const Episode& episode() { return kEpisode3; }
