#include "game/core/SoundPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Text.h"
#include "game/core/TankCommon.h"

// The switches are read once, already when the object wakes, so sounds whose objects wake
// after this one and check the switch while the scene loads (MuteChecker) see the saved value.
void SoundPlayer::Awake() {
    const engine::SettingsStore& store = engine().store();
    _isBgmMute = store.GetInt("bgm") != 1;
    _isSoundMute = store.GetInt("sound") != 1;
}

void SoundPlayer::Start() {
    _audio = GetComponent<engine::AudioSource>();
    if (!_audio) engine::Log::Error("SoundPlayer on " + gameObject().name() + ": no audio source on the object");
    if (_audio) {
        _audio->loop = true;
        if (!_audio->clip && !_audioClip.empty()) _audio->clip = _audioClip[0];
    }
    if (_audio) {
        if (_isBgmMute)
            _audio->Stop();
        else
            _audio->Play();
    }
    ButtonTextChange(_btnMessage1, _isBgmMute ? kOnWord : kOffWord);
    ButtonTextChange(_btnMessage2, _isSoundMute ? kOnWord : kOffWord);
}

void SoundPlayer::BGMCotroll() {
    const bool wasOff = _isBgmMute;
    _isBgmMute = !_isBgmMute;
    if (wasOff) {
        if (_audio) _audio->Play();  // the track it last had
        ButtonTextChange(_btnMessage1, kOffWord);
        engine().store().SetInt("bgm", 1);
    } else {
        if (_audio) _audio->Stop();
        ButtonTextChange(_btnMessage1, kOnWord);
        engine().store().SetInt("bgm", 0);
    }
}

// Effects already playing go on; the switch applies to every effect started afterwards.
void SoundPlayer::SoundCotroll() {
    const bool wasOff = _isSoundMute;
    _isSoundMute = !_isSoundMute;
    ButtonTextChange(_btnMessage2, wasOff ? kOffWord : kOnWord);
    engine().store().SetInt("sound", _isSoundMute ? 0 : 1);
}

void SoundPlayer::MusicChange(int32_t index) {
    if (_isBgmMute || !_audio) return;
    if (index < 0 || size_t(index) >= _audioClip.size()) {
        engine::Log::Error("MusicChange: no music track " + std::to_string(index));
        return;
    }
    _audio->Stop();
    _audio->clip = _audioClip[size_t(index)];
    _audio->Play();
}

void SoundPlayer::ButtonTextChange(engine::Text* label, const std::string& word) {
    if (!label) return;
    static const std::string kOn[3] = {kOnWord, "オン", "On"};
    static const std::string kOff[3] = {kOffWord, "オフ", "Off"};
    const int index = TankCommon::LanguageIndex();
    if (index == 0)
        label->text = word;  // the Korean word as stored
    else
        label->text = word == kOnWord ? kOn[index] : kOff[index];
}
