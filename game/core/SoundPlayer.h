// Background music and the two sound switches, each saved ("bgm", "sound"; 1 = on).
// Every effect of the game reads _isSoundMute before it plays. The buttons' labels name
// the action they will perform: the off word while on, the on word while off.
//
// A track change asked for while the music is off is dropped: switching the music back
// on plays the track the source last had.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/core/Singleton.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class SoundPlayer : public Singleton<SoundPlayer> {
public:
    static inline const std::string kOffWord = "끄기";
    static inline const std::string kOnWord = "켜기";

    bool _isBgmMute = false;
    bool _isSoundMute = false;
    std::vector<engine::AudioClipPtr> _audioClip;  // 0 normal play, 1 boss battle
    engine::Text* _btnMessage1 = nullptr;          // music button
    engine::Text* _btnMessage2 = nullptr;          // effects button

    void Awake() override;
    void Start() override;

    void BGMCotroll();
    void SoundCotroll();
    void MusicChange(int32_t index);

    engine::AudioSource* audioSource() const { return _audio; }

private:
    void ButtonTextChange(engine::Text* label, const std::string& word);

    engine::AudioSource* _audio = nullptr;
};
