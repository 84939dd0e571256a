// The rewarded videos' screen pieces, over everything else: the loading indicator of a
// video request (AdsHelper._loading and RewardAdManager.loading) and the full-screen
// panel a video plays on (VideoOverlay: the service, a countdown, a close button).
#pragma once

struct GameSceneRefs;

class GameSceneVideo {
public:
    static void Build(GameSceneRefs& refs);
};
