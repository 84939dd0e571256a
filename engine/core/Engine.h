// The running engine: scenes, the frame loop, time, randomness, touches, delayed calls
// and routines, and the services a backend provides. Game code reaches it through its
// components (Component::engine()); Singleton lookups use Engine::Current().
//
// Engine::Current() is the one ambient pointer, kept per thread: the engine that steps or
// loads a scene is current for the length of that call, so several engines (two games side
// by side, simulator runs on threads) each see their own world. Outside a step it is the
// engine made last on the thread (and still alive).
//
// Frame order (Step): Start of newly enabled components, fixed steps (0..n of 0.02 s),
// UI clicks from the frame's touches, Update, due delayed calls, routines, a pending
// scene load (build the new scene, destroy the old one, then awaken and enable the new).
// A destroyed scene's objects go with it; nothing else is removed at the end of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/gfx/Resources.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEvents.h"

namespace engine {

class AudioDevice;
class Button;
class Camera;
class Component;
class FrameComposer;
class SettingsStore;
class SystemServices;
struct DrawList;

// What a backend hands the engine. Every pointer must outlive the engine.
struct Services {
    SettingsStore* store = nullptr;
    SystemServices* system = nullptr;
    AudioDevice* audio = nullptr;
};

class Engine {
public:
    explicit Engine(Services services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current() { return current_; }
    // Makes an engine current on this thread for a scope, then puts back the one before:
    // Step and the scene loads do it, and so does a driver that calls into one of several
    // worlds between steps (a test pressing a button of one of two games).
    class MadeCurrent;

    // The manager of class slot (ClassSlot) a loaded scene remembers, or nullptr. While a
    // scene is being destroyed its managers still answer, as its objects' OnDisable and
    // OnDestroy may reach them. Inline: every Singleton access comes here.
    Component* RememberedManager(size_t slot) const {
        for (const auto& s : scenes_)
            if (Component* c = s->Manager(slot)) return c;
        return dying_ ? dying_->Manager(slot) : nullptr;
    }

    Time& time() { return time_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    Resources& resources() { return resources_; }
    SettingsStore& store() { return *services_.store; }
    SystemServices& system() { return *services_.system; }
    AudioDevice& audio() { return *services_.audio; }

    // Scenes by build index; a builder fills the scene with its objects.
    void RegisterScene(int index, std::function<void(Scene&)> builder);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);
    // Builds a scene at once (start-up and tests); the old scene is destroyed.
    void LoadSceneNow(int index);
    Scene* activeScene() const { return scenes_.empty() ? nullptr : scenes_.back().get(); }
    std::vector<Scene*> loadedScenes() const;
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

    // One frame of dt seconds (clamped to Time::kMaxDeltaTime). Does nothing while paused.
    void Step(float dt);

    // While the app is in the background or minimised: frames do nothing, so game time,
    // delayed calls and routines stand still, and the audio device is paused. The first
    // frame after resuming lasts at most kResumeFrame, however long the app was away.
    // The wall clock is the backend's and keeps running (rests count on it).
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    static constexpr float kResumeFrame = 1.f / 60.f;

    // The game asks to end (the player confirmed leaving); the app's loop ends after the
    // frame. Headless runs ignore it.
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Finds, active objects only, first in scene order.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType() const {
        T* found = nullptr;
        ForEachActiveObject([&](GameObject& o) {
            if (!found) found = o.GetComponent<T>();
        });
        return found;
    }
    // Any object by name, active or not (set-up code and the test driver).
    GameObject* FindIncludingInactive(const std::string& name) const;
    Camera* mainCamera() const;

    void ForEachActiveObject(const std::function<void(GameObject&)>& fn) const;
    void ForEachObject(const std::function<void(GameObject&)>& fn) const;

    // Everything visible this frame, in drawing order.
    void BuildDrawList(DrawList& out) const;

    // Delayed calls and routines (used through Component). A method is its position among
    // the component's registered ones; CancelInvokes with Component::kNoInvocable cancels
    // every call of the component.
    void ScheduleInvoke(Component& c, size_t method, float delay);
    void CancelInvokes(const Component& c, size_t method);
    bool HasInvoke(const Component& c, size_t method) const;
    void StartRoutine(Component& c, const std::string& name, std::function<bool()> step);
    void StopRoutines(const Component& c);

    // Lifecycle dispatch (used by GameObject and Scene).
    void ActivateHierarchy(GameObject& root);    // Awake + OnEnable where due
    void DeactivateHierarchy(GameObject& root);  // OnDisable where due
    void DestroyComponent(Component& c);

private:
    struct PendingInvoke {
        double due;
        long long seq;  // scheduling order: breaks ties of due time
        Component* component;
        std::weak_ptr<void> life;
        size_t method;
    };
    struct RunningRoutine;
    struct PendingLoad;

    void RunStarts();
    void RunFixedSteps();
    // The frame's typing to the focused input field, in the order typed.
    void DispatchTyping();
    void DispatchUiTouches();
    void RunUpdates();
    void RunInvokes();
    template <class Pred>
    void EraseInvokes(Pred&& pred);
    static bool Later(const PendingInvoke& a, const PendingInvoke& b);
    void RunRoutines();
    void FinishSceneLoad();
    void BuildScene(int index);
    void DestroyScene(std::unique_ptr<Scene> scene);
    template <class Fn>
    void ForEachLive(CallbackList& (Scene::*list)(), Fn&& fn);
    template <class Fn>
    void ForEachChildAsNow(const GameObject& root, Fn&& fn);

    Services services_;
    Time time_;
    Random random_;
    Input input_;
    Resources resources_;
    std::vector<std::function<void(Scene&)>> builders_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* dying_ = nullptr;  // the scene DestroyScene is taking down
    // This thread's current engine: the one a step, load or MadeCurrent scope made current,
    // else the engine made last on the thread that is still alive.
    static inline thread_local Engine* current_ = nullptr;
    // The engines alive on this thread, newest first, linked through the engines themselves:
    // a thread_local container would be destroyed at thread exit before engines that live in
    // statics, which still unlink themselves afterwards.
    static inline thread_local Engine* newestAlive_ = nullptr;
    Engine* olderAlive_ = nullptr;
    Engine* newerAlive_ = nullptr;
    // Pending delayed calls: a heap whose top is the earliest (due, seq), and the calls
    // scheduled while RunInvokes runs, which wait outside it for the next frame.
    std::vector<PendingInvoke> invokes_;
    std::vector<PendingInvoke> invokesScheduledInRun_;
    bool runningInvokes_ = false;
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::shared_ptr<AsyncOperation> pendingLoad_;
    std::vector<UiEvents::Pressed> pressedButtons_;  // buttons held down, by finger
    std::vector<GameObject*> walkStack_;             // children waiting in hierarchy walks
    long long invokeSeq_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool resumed_ = false;
    std::unique_ptr<FrameComposer> composer_;  // keeps its buffers from frame to frame
};

class Engine::MadeCurrent {
public:
    explicit MadeCurrent(Engine& e);
    ~MadeCurrent();
    MadeCurrent(const MadeCurrent&) = delete;
    MadeCurrent& operator=(const MadeCurrent&) = delete;

private:
    Engine* before_;
};

}  // namespace engine
