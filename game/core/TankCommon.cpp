// The language rule, the three-language label helper and the rewarded-video entry.
// The card bonuses of TankCommon live in TankCommonCards.cpp.
#include "game/core/TankCommon.h"

#include <cctype>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/system/SystemServices.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/LoadingCover.h"
#include "game/ads/RewardedVideoChoice.h"

namespace {

// The primary subtag of a language code, lower case, is `primary`: "ko-KR" and "ko_KR" are
// "ko". Compared in place: every label in three languages asks.
bool PrimaryIs(const std::string& code, std::string_view primary) {
    size_t i = 0;
    for (; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '-' || c == '_' || c == '.' || c == '@') break;
        if (i >= primary.size() || static_cast<char>(std::tolower(static_cast<unsigned char>(c))) != primary[i])
            return false;
    }
    return i == primary.size();
}

}  // namespace

TankCommon::Language TankCommon::CurrentLanguage() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return Language::Other;
    const std::string code = e->system().Language();
    if (PrimaryIs(code, "ko")) return Language::Korean;
    if (PrimaryIs(code, "ja")) return Language::Japanese;
    return Language::Other;
}

int TankCommon::LanguageIndex() {
    switch (CurrentLanguage()) {
        case Language::Korean: return 0;
        case Language::Japanese: return 1;
        case Language::Other: break;
    }
    return 2;
}

const std::string& TankCommon::Pick(const std::string& kr, const std::string& jp, const std::string& en) {
    switch (CurrentLanguage()) {
        case Language::Korean: return kr;
        case Language::Japanese: return jp;
        case Language::Other: break;
    }
    return en;
}

void TankCommon::TextChange(engine::Text* textUI, const std::string& kr, int32_t krSize, const std::string& jp,
                            int32_t jpSize, const std::string& en, int32_t enSize) {
    if (!textUI) {
        engine::Log::Error("TextChange: no label for \"" + en + "\"");
        return;
    }
    const int index = LanguageIndex();  // one query, so text and size agree
    const std::string* texts[3] = {&kr, &jp, &en};
    const int32_t sizes[3] = {krSize, jpSize, enSize};
    textUI->text = *texts[index];
    if (sizes[index] != 0) textUI->FixFontSize(sizes[index]);
}

// The loading indicator goes up first; the service that shows the video takes it down
// when the video ends. With neither service ready it stays up: callers only offer a
// video when one was ready at their last readiness test.
// The readiness was read when the caller's panel opened; the video may be gone by the
// press. Then nothing would take the cover down: it comes down at once, with the notice.
void TankCommon::ShowAds(int32_t reward) {
    AdsHelper* ads = AdsHelper::Instance();
    engine::GameObject* cover = ads ? ads->_loading : nullptr;
    if (cover) cover->SetActive(true);
    if (RewardedVideoChoice::Show(reward) || !cover) return;
    if (LoadingCover* lift = cover->GetComponent<LoadingCover>())
        lift->NoVideo();
    else
        cover->SetActive(false);
}
