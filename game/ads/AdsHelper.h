// The second rewarded-video service: shows a video on request and pays its reward
// when it has been watched to the end, and keeps the shop's diamond-video offer
// pointed at a service that has a video ready.
//
// Stand-in: the ad service itself is not wired in yet, so no video is ever shown and
// no reward is paid from here. `videoReady` stands for "the placement is ready"; the
// test driver switches it (`ad second ready|unready`) so that what depends on
// readiness (random boxes, the video buttons) can be exercised. The real service,
// its result callback and the offer refresh come with the rewarded-ad services.
#pragma once

#include <cstdint>
#include <string_view>

#include "game/core/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AdsHelper : public Singleton<AdsHelper> {
public:
    // The service's game identifiers and the placement of the rewarded video.
    static constexpr std::string_view android_game_id = "";
    static constexpr std::string_view ios_game_id = "";

    // Scene values, in declared order.
    engine::GameObject* _loading = nullptr;     // loading indicator, also used by TankCommon::ShowAds
    engine::GameObject* _AdsButton = nullptr;   // diamond-video button of this service
    engine::GameObject* _AdsMessage = nullptr;  // "no video ready" notice of the offer
    engine::GameObject* _AdsButton3 = nullptr;  // diamond-video buttons of the first service
    engine::GameObject* _AdsButton4 = nullptr;
    engine::Button* _AdsButton2 = nullptr;      // usable only while the offer uses this service
    engine::Text* _AdsMessage2 = nullptr;       // caption of the offer
    int32_t _AdType = 0;                        // reward number of the video being shown
    int32_t rnd = 0;                            // last coin flip of CheckAd
    static constexpr std::string_view rewarded_video_id = "rewardedVideo";

    // Stand-in for the service's readiness of "rewardedVideo".
    bool videoReady = false;

    // Refreshes the diamond-video offer. Nothing to do until the service exists.
    void CheckAd();
    // True when the placement "rewardedVideo" is ready.
    bool CheckAd2() const;
    // Asks for a video paying `type` when finished. Only records and logs for now.
    void ShowRewardedAd(int32_t type);
};
