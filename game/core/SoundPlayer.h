// Background music and the two sound switches, each saved ("bgm", "sound"; 1 = on).
// Every effect of the game reads _isSoundMute before it plays. The buttons' labels name
// the action they will perform: the off word while on, the on word while off.
//
// A track change asked for while the music is off is dropped: switching the music back
// on plays the track the source last had.
#pragma once

#include <array>
#include <cstdint>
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
    // The music tracks by their place in _audioClip; kTracks names their sounds in that order.
    enum Track : int32_t { kNormalPlay = 0, kBossBattle = 1 };
    static constexpr std::array<const char*, 2> kTracks = {"music_normal", "music_boss"};

    std::vector<engine::AudioClipPtr> _audioClip;
    engine::Text* _btnMessage1 = nullptr;  // music button
    engine::Text* _btnMessage2 = nullptr;  // effects button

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
