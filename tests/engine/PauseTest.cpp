// Pausing the engine (the app in the background or minimised): frames do nothing, the
// audio device is paused, and the first frame after resuming is one ordinary frame
// however long the app was away.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "platform/null/NullAudio.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

class Counter : public engine::Component {
public:
    Counter() {
        RegisterInvocable("Ring", [this] { ++rings; });
    }
    void Update() override { ++updates; }
    int updates = 0;
    int rings = 0;
};

TEST(PauseTest, GameTimeStandsStillAndResumesWithoutAJump) {
    platform::NullAudio audio;
    engine::Engine e(engine::Services{nullptr, nullptr, &audio});
    Counter* counter = nullptr;
    engine::AudioSource* music = nullptr;
    e.RegisterScene(0, [&](engine::Scene& s) {
        engine::GameObject& o = s.CreateObject("o");
        counter = &o.AddComponent<Counter>();
        music = &o.AddComponent<engine::AudioSource>();
    });
    e.LoadSceneNow(0);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->samples.resize(44100);  // one second
    music->clip = clip;
    music->Play();
    counter->Invoke("Ring", 0.5f);
    for (int i = 0; i < 6; ++i) e.Step(1.f / 60);
    const double before = e.time().time;
    const int updates = counter->updates;

    e.SetPaused(true);
    EXPECT_TRUE(audio.paused());
    for (int i = 0; i < 100; ++i) {
        e.Step(1.f / 3);  // the window loop keeps calling while away
        audio.Advance(1.f / 3);
    }
    EXPECT_DOUBLE_EQ(e.time().time, before);
    EXPECT_EQ(counter->updates, updates);
    EXPECT_EQ(counter->rings, 0);
    EXPECT_TRUE(music->isPlaying());  // held, not ended

    e.SetPaused(false);
    EXPECT_FALSE(audio.paused());
    e.Step(5.f);  // the first frame measured the whole absence
    EXPECT_NEAR(e.time().time - before, engine::Engine::kResumeFrame, 1e-6);
    EXPECT_EQ(counter->updates, updates + 1);
    e.Step(1.f / 3);  // later frames are ordinary again (clamped as always)
    EXPECT_NEAR(e.time().time - before, engine::Engine::kResumeFrame + 1.f / 3, 1e-6);
    for (int i = 0; i < 30; ++i) e.Step(1.f / 60);
    EXPECT_EQ(counter->rings, 1);
}

}  // namespace
