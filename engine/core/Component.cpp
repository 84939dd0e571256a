#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Component::Component() : life_(std::make_shared<int>(0)) {}

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) owner_->scene().OnEnabledChanged(*this);
    if (!owner_ || owner_->scene().building() || !owner_->activeInHierarchy()) return;
    if (on) {
        if (!lifecycle.awoken) {
            lifecycle.awoken = true;
            Awake();
        }
        if (!lifecycle.enabledCalled) {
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
            f = std::move(fn);
            return;
        }
    invocables_.emplace_back(name, std::move(fn));
}

const std::function<void()>* Component::FindInvocable(const std::string& name) const {
    for (auto& [n, f] : invocables_)
        if (n == name) return &f;
    return nullptr;
}

void Component::Invoke(const std::string& name, float delaySeconds) {
    if (!FindInvocable(name)) {
        Log::Error("Invoke: no method named \"" + name + "\" on " + owner_->name);
        return;
    }
    engine().ScheduleInvoke(*this, name, delaySeconds);
}

void Component::CancelInvoke(const std::string& name) { engine().CancelInvokes(*this, &name); }

void Component::CancelInvoke() { engine().CancelInvokes(*this, nullptr); }

bool Component::IsInvoking(const std::string& name) const { return engine().HasInvoke(*this, name); }

void Component::StartRoutine(const std::string& name, std::function<bool()> step) {
    engine().StartRoutine(*this, name, std::move(step));
}

void Component::StopAllRoutines() { engine().StopRoutines(*this); }

}  // namespace engine
