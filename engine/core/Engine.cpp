#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/FrameComposer.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiEvents.h"

namespace engine {

namespace {

// Stands in when a backend gives no audio device (unit tests).
class SilentAudio final : public AudioDevice {
public:
    int Play(const AudioClipPtr&, bool, float, bool) override { return next_++; }
    void Stop(int) override {}
    void SetMuted(int, bool) override {}
    bool IsPlaying(int) override { return false; }
    void SetPaused(bool) override {}

private:
    int next_ = 0;
};
SilentAudio g_silent;
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

Engine::MadeCurrent::MadeCurrent(Engine& e) : before_(current_) { current_ = &e; }

Engine::MadeCurrent::~MadeCurrent() { current_ = before_; }

struct Engine::RunningRoutine {
    Component* component;
    std::weak_ptr<void> life;
    std::string name;
    std::function<bool()> step;
    bool stopped = false;
};

Engine::Engine(Services services) : services_(services), composer_(std::make_unique<FrameComposer>()) {
    if (!services_.audio) services_.audio = &g_silent;
    olderAlive_ = newestAlive_;
    if (olderAlive_) olderAlive_->newerAlive_ = this;
    newestAlive_ = this;
    current_ = this;
}

Engine::~Engine() {
    {
        MadeCurrent current(*this);
        while (!scenes_.empty()) {
            auto s = std::move(scenes_.back());
            scenes_.pop_back();
            DestroyScene(std::move(s));
        }
    }
    // Unlinked from this thread's engines; the newest left becomes current if this one was.
    if (newerAlive_) newerAlive_->olderAlive_ = olderAlive_;
    if (olderAlive_) olderAlive_->newerAlive_ = newerAlive_;
    if (newestAlive_ == this) newestAlive_ = olderAlive_;
    if (current_ == this) current_ = newestAlive_;
}

void Engine::RegisterScene(int index, std::function<void(Scene&)> builder) {
    if (index >= static_cast<int>(builders_.size())) builders_.resize(size_t(index) + 1);
    builders_[size_t(index)] = std::move(builder);
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(int index) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex = index;
    if (index < 0 || index >= static_cast<int>(builders_.size()) || !builders_[size_t(index)]) {
        Log::Error("LoadSceneAsync: no scene with index " + std::to_string(index));
        return op;
    }
    pendingLoad_ = op;
    return op;
}

void Engine::LoadSceneNow(int index) {
    MadeCurrent current(*this);
    LoadSceneAsync(index);
    FinishSceneLoad();
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

void Engine::BuildScene(int index) {
    auto scene = std::make_unique<Scene>(*this, index);
    Scene& s = *scene;
    s.SetBuilding(true);
    builders_[size_t(index)](s);
    s.SetBuilding(false);
    // The old scene goes before the new one wakes, so managers are looked up afresh.
    while (!scenes_.empty()) {
        auto old = std::move(scenes_.back());
        scenes_.pop_back();
        DestroyScene(std::move(old));
    }
    scenes_.push_back(std::move(scene));
    s.ActivateAll();
}

void Engine::DestroyScene(std::unique_ptr<Scene> scene) {
    Scene* const before = dying_;
    dying_ = scene.get();
    scene->DisableAll();
    dying_ = before;
    // Pending calls and routines of its components expire with their lifetime tokens.
    scene.reset();
    composer_->ForgetScenes();
    EraseInvokes([](const PendingInvoke& i) { return i.life.expired(); });
    std::erase_if(routines_, [](auto& r) { return r->life.expired(); });
}

void Engine::FinishSceneLoad() {
    if (!pendingLoad_) return;
    auto op = std::move(pendingLoad_);
    pendingLoad_.reset();
    BuildScene(op->sceneIndex);
    op->isDone = true;
}

void Engine::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (!paused) resumed_ = true;
    services_.audio->SetPaused(paused);
}

void Engine::Step(float dt) {
    if (paused_) return;
    MadeCurrent current(*this);
    // The first frame after a pause measured the time spent away: it counts as one
    // ordinary frame, so play resumes where it stopped.
    if (resumed_) dt = std::min(dt, kResumeFrame);
    resumed_ = false;
    dt = std::clamp(dt, 0.f, Time::kMaxDeltaTime);
    time_.deltaTime = dt;
    time_.time += dt;
    ++time_.frameCount;
    RunStarts();
    RunFixedSteps();
    DispatchTyping();
    DispatchUiTouches();
    RunUpdates();
    RunInvokes();
    RunRoutines();
    FinishSceneLoad();
}

// One pass over one list of every scene, in scene order, visiting what is active and
// enabled at the moment its turn comes (the list's live bits say which).
template <class Fn>
void Engine::ForEachLive(CallbackList& (Scene::*list)(), Fn&& fn) {
    for (size_t si = 0; si < scenes_.size(); ++si) {
        Scene& scene = *scenes_[si];
        const size_t n = scene.objects().size();  // objects made this frame wait
        (scene.*list)().ForEach(n, fn);
    }
}

void Engine::RunStarts() {
    const long long frame = time_.frameCount;
    for (size_t si = 0; si < scenes_.size(); ++si) {
        Scene& scene = *scenes_[si];
        CallbackList& due = scene.awaitingStart();
        if (due.empty()) continue;
        due.ForEach(scene.objects().size(), [&](Component& c) {
            if (c.lifecycle.enabledFrame >= frame) return;  // enabled this frame: starts in the next
            c.lifecycle.started = true;
            c.lifecycle.awaitingStart = false;
            due.Remove(c);
            c.Start();
        });
    }
}

void Engine::RunFixedSteps() {
    time_.fixedAccumulator += time_.deltaTime;
    while (time_.fixedAccumulator + kTimeEpsilon >= Time::kFixedDeltaTime) {
        time_.fixedAccumulator -= Time::kFixedDeltaTime;
        ForEachLive(&Scene::fixedUpdates, [](Component& c) {
            if (c.lifecycle.started) c.FixedUpdate();
        });
    }
}

void Engine::DispatchTyping() {
    if (input_.typing().empty()) return;
    const std::vector<KeyEntry> keys = input_.TakeTyping();
    if (InputField* field = InputField::Focused(*this)) field->Apply(keys);
}

void Engine::DispatchUiTouches() { UiEvents::Dispatch(*this, pressedButtons_); }

void Engine::RunUpdates() {
    ForEachLive(&Scene::updates, [](Component& c) {
        if (c.lifecycle.started) c.Update();
    });
}

// The heap's order: the standard heap keeps its greatest on top, so "greater" is later.
bool Engine::Later(const PendingInvoke& a, const PendingInvoke& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

void Engine::ScheduleInvoke(Component& c, size_t method, float delay) {
    PendingInvoke call{time_.time + std::max(0.f, delay), invokeSeq_++, &c, c.lifetime(), method};
    ++c.lifecycle.pendingInvokes;
    if (runningInvokes_) {
        invokesScheduledInRun_.push_back(std::move(call));
        return;
    }
    invokes_.push_back(std::move(call));
    std::push_heap(invokes_.begin(), invokes_.end(), Later);
}

// Removes the pending calls pred picks, keeping the heap a heap.
template <class Pred>
void Engine::EraseInvokes(Pred&& pred) {
    if (std::erase_if(invokes_, pred) > 0) std::make_heap(invokes_.begin(), invokes_.end(), Later);
    std::erase_if(invokesScheduledInRun_, pred);
}

void Engine::CancelInvokes(const Component& c, size_t method) {
    if (c.lifecycle.pendingInvokes == 0) return;
    const bool all = method == Component::kNoInvocable;
    EraseInvokes([&](const PendingInvoke& i) {
        const bool cancel = i.component == &c && (all || i.method == method);
        if (cancel && !i.life.expired()) --i.component->lifecycle.pendingInvokes;
        return cancel;
    });
}

bool Engine::HasInvoke(const Component& c, size_t method) const {
    if (c.lifecycle.pendingInvokes == 0) return false;
    auto pending = [&](const PendingInvoke& i) { return i.component == &c && i.method == method && !i.life.expired(); };
    return std::any_of(invokes_.begin(), invokes_.end(), pending) ||
           std::any_of(invokesScheduledInRun_.begin(), invokesScheduledInRun_.end(), pending);
}

// Due calls in order of due time, then of scheduling. Calls scheduled while this runs
// wait for the next frame, even when already due.
void Engine::RunInvokes() {
    runningInvokes_ = true;
    while (!invokes_.empty() && invokes_.front().due <= time_.time + kTimeEpsilon) {
        std::pop_heap(invokes_.begin(), invokes_.end(), Later);
        PendingInvoke call = std::move(invokes_.back());
        invokes_.pop_back();
        if (call.life.expired()) continue;
        --call.component->lifecycle.pendingInvokes;
        call.component->CallInvocable(call.method);
    }
    runningInvokes_ = false;
    for (PendingInvoke& call : invokesScheduledInRun_) {
        invokes_.push_back(std::move(call));
        std::push_heap(invokes_.begin(), invokes_.end(), Later);
    }
    invokesScheduledInRun_.clear();
}

void Engine::StartRoutine(Component& c, const std::string& name, std::function<bool()> step) {
    if (!c.gameObject().activeInHierarchy()) {
        Log::Error("StartRoutine \"" + name + "\": object " + c.gameObject().name() + " is inactive");
        return;
    }
    if (!step()) return;
    routines_.push_back(std::make_unique<RunningRoutine>(RunningRoutine{&c, c.lifetime(), name, std::move(step)}));
}

void Engine::StopRoutines(const Component& c) {
    for (auto& r : routines_)
        if (r->component == &c) r->stopped = true;
}

void Engine::RunRoutines() {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n && i < routines_.size(); ++i) {
        RunningRoutine& r = *routines_[i];
        if (r.stopped || r.life.expired()) continue;
        if (!r.step()) r.stopped = true;
    }
    std::erase_if(routines_, [](auto& r) { return r->stopped || r->life.expired(); });
}

// Visits root's children as they are when the call begins: callbacks on the way may add,
// move or re-parent children, and the walk still visits the ones it started with. They
// wait on one stack shared by nested walks (each takes its slice above the others and
// gives it back), so a walk copies nothing onto the heap once the stack has grown.
template <class Fn>
void Engine::ForEachChildAsNow(const GameObject& root, Fn&& fn) {
    const size_t base = walkStack_.size();
    walkStack_.insert(walkStack_.end(), root.children().begin(), root.children().end());
    const size_t end = walkStack_.size();
    for (size_t i = base; i < end; ++i) fn(*walkStack_[i]);  // by index: nested walks grow it
    walkStack_.resize(base);
}

void Engine::ActivateHierarchy(GameObject& root) {
    if (!root.activeInHierarchy()) return;
    for (size_t k = 0; k < root.components().size(); ++k) {
        if (!root.activeInHierarchy()) return;  // a callback switched it off again
        Component& c = *root.components()[k];
        if (!c.lifecycle.awoken) {
            c.lifecycle.awoken = true;
            c.Awake();
        }
        if (c.enabled() && !c.lifecycle.enabledCalled && root.activeInHierarchy()) {
            c.lifecycle.enabledCalled = true;
            c.lifecycle.enabledFrame = time_.frameCount;
            c.OnEnable();
        }
    }
    ForEachChildAsNow(root, [this](GameObject& child) {
        if (child.activeSelf()) ActivateHierarchy(child);
    });
}

void Engine::DeactivateHierarchy(GameObject& root) {
    for (size_t k = 0; k < root.components().size(); ++k) {
        Component& c = *root.components()[k];
        StopRoutines(c);
        if (c.lifecycle.enabledCalled) {
            c.lifecycle.enabledCalled = false;
            c.OnDisable();
        }
    }
    ForEachChildAsNow(root, [this](GameObject& child) {
        if (child.activeSelf()) DeactivateHierarchy(child);
    });
}

void Engine::DestroyComponent(Component& c) {
    StopRoutines(c);
    CancelInvokes(c, Component::kNoInvocable);
    c.OnDestroy();
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& fn) const {
    for (auto& s : scenes_)
        for (size_t i = 0; i < s->objects().size(); ++i) fn(*s->objects()[i]);
}

void Engine::ForEachActiveObject(const std::function<void(GameObject&)>& fn) const {
    ForEachObject([&](GameObject& o) {
        if (o.activeInHierarchy()) fn(o);
    });
}

GameObject* Engine::Find(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

GameObject* Engine::FindIncludingInactive(const std::string& name) const {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& o) {
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
    GameObject* found = nullptr;
    ForEachActiveObject([&](GameObject& o) {
        if (!found && o.tag() == tag) found = &o;
    });
    return found;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    ForEachActiveObject([&](GameObject& o) {
        if (o.tag() == tag) out.push_back(&o);
    });
    return out;
}

// The first active object with a camera, as FindObjectOfType<Camera> would answer, from
// the scenes' camera lists instead of a walk over every object.
Camera* Engine::mainCamera() const {
    for (auto& s : scenes_)
        for (Camera* cam : s->cameras())
            if (cam->gameObject().activeInHierarchy()) return cam;
    return nullptr;
}

void Engine::BuildDrawList(DrawList& out) const { composer_->Compose(*this, out); }

}  // namespace engine
