#include "shell/episode.h"

namespace {
const Episode kEpisode2 = {"lq2"};
}

const Episode& episode() { return kEpisode2; }
