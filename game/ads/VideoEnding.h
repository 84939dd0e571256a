// How a shown rewarded video ended. Only Finished earns the reward: Skipped is the
// player leaving before the end, Closed the close button (both pay nothing), Failed a
// video that could not be played.
#pragma once

enum class VideoEnding { Finished, Skipped, Failed, Closed };
