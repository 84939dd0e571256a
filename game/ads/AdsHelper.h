// The second rewarded-video service: shows the placement "rewardedVideo" on request and
// pays its reward from the result callback when it was watched to the end, and keeps
// the shop's diamond-video offer pointed at a service that has a video ready.
//
// There is no ad network on this platform: the service is a SimulatedAdNetwork and
// `videoReady` is its fill (the placement has a video to give). Headless it starts
// false and the script driver switches it (`ad second ready|unready`); the window
// starts it true with a short load delay. The placement loads by itself after
// initialisation and after every shown video.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/ads/SimulatedAdNetwork.h"
#include "game/core/Singleton.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class AdsHelper : public Singleton<AdsHelper> {
public:
    // The service's game identifiers per platform.
    static constexpr std::string_view android_game_id = "local-game-android";
    static constexpr std::string_view ios_game_id = "local-game-ios";

    // Scene values, in declared order.
    engine::GameObject* _loading = nullptr;     // loading indicator, also used by TankCommon::ShowAds
    engine::GameObject* _AdsButton = nullptr;   // diamond-video button of this service
    engine::GameObject* _AdsMessage = nullptr;  // "no video ready" notice of the offer
    engine::GameObject* _AdsButton3 = nullptr;  // diamond-video buttons of the first service
    engine::GameObject* _AdsButton4 = nullptr;
    engine::Button* _AdsButton2 = nullptr;  // usable only while the offer uses this service
    engine::Text* _AdsMessage2 = nullptr;   // caption of the offer
    int32_t _AdType = 0;                    // reward number of the video being shown
    int32_t rnd = 0;                        // last coin flip of CheckAd
    static constexpr std::string_view rewarded_video_id = "rewardedVideo";
    // The no-video notice, leading spaces included: the offer's caption and the notice of
    // a video request that finds no video.
    static constexpr const char* kNoVideoKr = "    현재 준비된 광고가 없습니다.";
    static constexpr const char* kNoVideoJp = "   現在視聴できる広告がありません";
    static constexpr const char* kNoVideoEn = "     No prepared ADS.";

    // The simulated network's fill (set up from the game's AdNetworkDefaults).
    bool videoReady = false;

    // The results the service's show callback reports.
    enum class ShowResult { Finished, Skipped, Failed };

    void Start() override;

    // Refreshes the diamond-video offer.
    void CheckAd();
    // True when the placement "rewardedVideo" is ready.
    bool CheckAd2() const;
    // Shows the placement paying `type` when finished (if it is ready).
    void ShowRewardedAd(int32_t type);
    // The show's result callback.
    void HandleShowResult(ShowResult result);

    // The service's published operations.
    void Initialize(std::string_view gameId);
    bool IsReady(std::string_view placement) const;
    void Show(std::string_view placement, std::function<void(ShowResult)> result);

    SimulatedAdNetwork& network() { return network_; }
    // Gives the service the game's network behaviour and fill (scene set-up).
    void SetUpNetwork(const AdNetworkDefaults& ads) {
        network_.behaviour = ads;
        videoReady = ads.fill;
    }

private:
    void OfferSecond();
    void OfferFirst();
    void OfferNone();
    void DiamondCaption();
    bool initialized_ = false;
    SimulatedAdNetwork network_;
    std::optional<uint64_t> captionDia_;  // the diamonds caption_ names (Korean, Japanese, English)
    std::array<std::string, 3> caption_;
};
