// Which rewarded-video service serves a request. Both services pay the same reward
// numbers (1 diamonds, 2 coin doubling, 3 boss fight, 4 one more card draw); a request
// goes to whichever has a video, and to either with even odds when both have one.
// TankCommon::ShowAds (with its loading indicator) and the random-box offer (without
// it) make the same choice, so it lives here once.
#pragma once

#include <cstdint>

class RewardedVideoChoice {
public:
    // A video can be offered: the second service (AdsHelper) is asked first, the first
    // service (RewardAdManager) only when the second has none.
    static bool AnyReady();
    // Asks one service for a video paying `reward`: both ready -> a draw of 0 or 1
    // (0 AdsHelper, 1 RewardAdManager); only one ready -> that one; none -> nothing.
    // Returns whether a service was asked. A missing manager counts as not ready.
    static bool Show(int32_t reward);
};
