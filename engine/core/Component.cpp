/*
 * Handles the component's side of enabling, delayed calls and routines, and leaves the scheduling
 * to the engine, which is reached through the owning object and its scene. Method names are turned
 * into positions in invocables_ here, and the engine is given only those positions. Scheduling
 * therefore needs a component attached to an object, while enabling and registering also work
 * before that.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::Component() : life_(std::make_shared<int>(0)) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::NoteCarriedByObject(unsigned kind) { owner_->NoteCarries(GameObject::Carries(kind)); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Told after enabled_ changes, so that isActiveAndEnabled() already gives the new answer, and
    // before the early return, so that the scene also hears of changes on inactive objects.
    if (owner_) owner_->scene().OnEnabledChanged(*this);
    if (!owner_ || owner_->scene().building() || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!lifecycle.awoken) {
            lifecycle.awoken = true;
            Awake();
        }
        if (!lifecycle.enabledCalled) {
            // Marked before the call, so that an activation nested in OnEnable finds it done and
            // does not run it again.
            lifecycle.enabledCalled = true;
            lifecycle.enabledFrame = engine().time().frameCount;
            OnEnable();
        }
    } else if (lifecycle.enabledCalled) {
        lifecycle.enabledCalled = false;
        OnDisable();
    }
}

void Component::RegisterInvocable(const std::string& name, std::function<void()> fn) {
    for (auto& [n, f] : invocables_)
        if (n == name) {
            // Replaced in place: pending calls hold the position, so they will run the new
            // function.
            f = std::move(fn);
            return;
        }
    invocables_.emplace_back(name, std::move(fn));
}

size_t Component::InvocableIndex(std::string_view name) const {
    for (size_t i = 0; i < invocables_.size(); ++i)
        if (invocables_[i].first == name) return i;
    return kNoInvocable;
}

void Component::Invoke(std::string_view name, float delaySeconds) {
    const size_t method = InvocableIndex(name);
    if (method == kNoInvocable) {
        Log::Error("Invoke: no method named \"" + std::string(name) + "\" on " + owner_->name());
        return;
    }
    engine().ScheduleInvoke(*this, method, delaySeconds);
}

void Component::CancelInvoke(std::string_view name) {
    // A name never registered was never scheduled either.
    const size_t method = InvocableIndex(name);
    // An unknown name must stop here, because kNoInvocable passed on would cancel every pending
    // call of the component.
    if (method != kNoInvocable) engine().CancelInvokes(*this, method);
}

void Component::CancelInvoke() { engine().CancelInvokes(*this, kNoInvocable); }

bool Component::IsInvoking(std::string_view name) const {
    const size_t method = InvocableIndex(name);
    return method != kNoInvocable && engine().HasInvoke(*this, method);
}

void Component::StartRoutine(const std::string& name, std::function<bool()> step) {
    engine().StartRoutine(*this, name, std::move(step));
}

void Component::StopAllRoutines() { engine().StopRoutines(*this); }

}  // namespace engine
