/*
 * Takes a rewarded video from the readiness check to its payout, and points the diamond offer's
 * buttons and caption at whichever service has a video. ShowRewardedAd goes through Show to the
 * network; the ending returns as a ShowResult to HandleShowResult, which pays, hides the loading
 * indicator and runs CheckAd again. Scene objects are reached through null checks, so a scene may
 * leave them out. Nothing counts as ready until Initialize has run.
 */
#include "game/ads/AdsHelper.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdManager.h"
#include "game/ads/RewardPayout.h"
#include "game/core/GameManager.h"
#include "game/core/TankCommon.h"
#include "game/data/AdLevelTable.h"

namespace {

void SetActiveIf(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void SetUsable(engine::Button* button, bool usable) {
    if (button) button->SetInteractable(usable);
}

// Scenes without the first service (test rigs) count it as not ready, quietly.
bool FirstReady() {
    const RewardAdManager* first = RewardAdManager::InstanceIfAny();
    return first && first->CheckRewardAd();
}

// The caption is optional: a scene without the offer has nothing to write to.
void Caption(engine::Text* label, const std::string& kr, const std::string& jp, const std::string& en) {
    if (label) TankCommon::TextChange(label, kr, 0, jp, 0, en, 0);
}

AdsHelper::ShowResult ResultOf(VideoEnding ending) {
    switch (ending) {
        case VideoEnding::Finished: return AdsHelper::ShowResult::Finished;
        case VideoEnding::Failed: return AdsHelper::ShowResult::Failed;
        case VideoEnding::Skipped:
        case VideoEnding::Closed: break;  // closing before the end skips the video
    }
    // Also the answer for a value outside the enum: whatever isn't plainly Finished pays nothing.
    return AdsHelper::ShowResult::Skipped;
}

}  // namespace

// This platform is neither phone system; the Android identifier serves it.
void AdsHelper::Start() {
    // Must come before CheckAd: until initialized_ is set, IsReady is false and the offer would
    // pass this service over.
    Initialize(android_game_id);
    CheckAd();
}

void AdsHelper::Initialize(std::string_view) {
    initialized_ = true;
    network_.StartLoad();
}

bool AdsHelper::IsReady(std::string_view placement) const {
    return initialized_ && placement == rewarded_video_id && network_.Loaded(videoReady);
}

// A placement that isn't ready gets Failed before Show returns; otherwise the result arrives when
// the network ends the video. An empty result is accepted in both cases.
void AdsHelper::Show(std::string_view placement, std::function<void(ShowResult)> result) {
    if (!IsReady(placement)) {
        if (result) result(ShowResult::Failed);
        return;
    }
    network_.Play("second", [this, result = std::move(result)](VideoEnding ending) {
        // Started before the result is reported, because HandleShowResult refreshes the offer:
        // with a load delay of 2 s this service already counts as not ready there, and the offer
        // goes to the first service or to the notice.
        network_.StartLoad();  // the placement loads its next video by itself
        if (result) result(ResultOf(ending));
    });
}

bool AdsHelper::CheckAd2() const { return IsReady(rewarded_video_id); }

void AdsHelper::ShowRewardedAd(int32_t type) {
    if (CheckAd2()) {
        Show(rewarded_video_id, [this](ShowResult result) { HandleShowResult(result); });
        // Raised after Show: if a video of this service was still playing, Show ends it as failed,
        // and its HandleShowResult hides the indicator on the way.
        SetActiveIf(_loading, true);
    }
    _AdType = type;
}

void AdsHelper::HandleShowResult(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            engine::Log::Info("The ad was successfully shown.");
            RewardPayout::Pay(_AdType);
            break;
        case ShowResult::Skipped: engine::Log::Info("The ad was skipped before reaching the end."); break;
        case ShowResult::Failed: engine::Log::Error("The ad failed to be shown."); break;
    }
    SetActiveIf(_loading, false);
    CheckAd();
}

void AdsHelper::CheckAd() {
    const bool second = CheckAd2();
    const bool first = FirstReady();
    if (second && first) {
        // Drawn only when both services have a video, and anew at each refresh, so the offer may
        // change sides between two calls. 0 offers this service, anything else the first.
        rnd = engine().random().Range(0, 2);
        if (rnd == 0)
            OfferSecond();
        else
            OfferFirst();
    } else if (second) {
        OfferSecond();
    } else if (first) {
        OfferFirst();
    } else {
        OfferNone();
    }
}

void AdsHelper::OfferSecond() {
    SetActiveIf(_AdsButton, true);
    SetUsable(_AdsButton2, true);
    SetActiveIf(_AdsButton3, false);
    SetActiveIf(_AdsButton4, false);
    SetActiveIf(_AdsMessage, false);
    DiamondCaption();
}

void AdsHelper::OfferFirst() {
    SetActiveIf(_AdsButton, false);
    SetUsable(_AdsButton2, false);
    SetActiveIf(_AdsButton3, true);
    SetActiveIf(_AdsButton4, true);
    SetActiveIf(_AdsMessage, false);
    DiamondCaption();
}

void AdsHelper::OfferNone() {
    SetActiveIf(_AdsButton, false);
    SetActiveIf(_AdsButton3, false);
    SetActiveIf(_AdsButton4, false);
    SetUsable(_AdsButton2, false);
    SetActiveIf(_AdsMessage, true);
    // Built on the first call and kept, so later refreshes make no new strings.
    static const std::string kr = kNoVideoKr, jp = kNoVideoJp, en = kNoVideoEn;
    Caption(_AdsMessage2, kr, jp, en);
}

// The diamonds of the current second ad level; nothing changes when the row is missing.
// The offer is refreshed at every change of coins: the texts are made again only when the
// diamonds change.
void AdsHelper::DiamondCaption() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !_AdsMessage2) return;
    const std::optional<uint64_t> dia = AdLevelTable::Value<uint64_t>(gm->_adsLevel2, &AdLevelTableRow::recv_dia);
    if (!dia) return;
    // captionDia_ starts empty, and an empty optional differs from one holding a value, so the
    // first row found builds the texts.
    if (captionDia_ != dia) {
        const std::string n = std::to_string(*dia);
        captionDia_ = dia;
        caption_[0] = "        광고보고 " + n + "다이아 받기.";
        caption_[1] = "      広告をみて " + n + "ダイヤを貰う.";
        caption_[2] = "    Earn " + n + "Dia after watch \n    the AD.";
    }
    // Written even when the texts are unchanged, because OfferNone puts its notice into the same
    // label.
    Caption(_AdsMessage2, caption_[0], caption_[1], caption_[2]);
}
