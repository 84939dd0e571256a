#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Animator::Awake() {
    restPosition_ = transform().localPosition;
    restScale_ = transform().localScale;
    restCaptured_ = true;
    if (controller) Enter(controller->defaultState);
}

void Animator::OnEnable() {
    // Like a freshly enabled animator: back to the default state, parameters kept.
    if (controller) Enter(controller->defaultState);
    triggers_.clear();
}

void Animator::SetTrigger(const std::string& name) {
    triggers_.insert(name);
    // Transitions answer at once so the state name is current for the caller's next
    // question in the same frame (a hit right after "Destroy" must see the new state).
    TryTransitions();
}

void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

void Animator::SetBool(const std::string& name, bool value) {
    bools_[name] = value;
    TryTransitions();
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

const AnimState* Animator::CurrentState() {
    if (stateDefOf_ != controller.get()) {
        stateDefOf_ = controller.get();
        stateDef_ = controller ? controller->FindState(state_) : nullptr;
    }
    return stateDef_;
}

void Animator::GatherFaded() {
    const size_t n = gameObject().components().size();
    if (n == fadedFrom_) return;
    fadedFrom_ = n;
    gameObject().GetComponents(fadedSprites_);
    gameObject().GetComponents(fadedGraphics_);
}

void Animator::Enter(const std::string& state) {
    state_ = state;
    stateDefOf_ = nullptr;  // looked up afresh
    stateTime_ = 0;
    Apply();
}

bool Animator::TryTransitions() {
    if (!controller) return false;
    const AnimState* cur = CurrentState();
    for (const AnimTransition& t : controller->transitions) {
        if (!t.from.empty() && t.from != state_) continue;
        if (t.from.empty() && t.to == state_) continue;  // "any state" does not re-enter itself
        bool fire = false;
        if (!t.trigger.empty()) {
            fire = triggers_.count(t.trigger) != 0;
            if (fire) triggers_.erase(t.trigger);
        } else if (!t.boolName.empty()) {
            fire = GetBool(t.boolName) == t.boolValue;
        } else if (t.atEnd) {
            fire = cur && !cur->loop && cur->length > 0 && stateTime_ >= cur->length;
        }
        if (fire) {
            Enter(t.to);
            return true;
        }
    }
    return false;
}

void Animator::Update() {
    if (!controller) return;
    stateTime_ += engine().time().deltaTime * speed;
    // A few transitions per frame at most, so a cycle of end-transitions cannot hang.
    for (int i = 0; i < 4 && TryTransitions(); ++i) {
    }
    Apply();
}

void Animator::Apply() {
    if (!controller || !restCaptured_) return;
    const AnimState* s = CurrentState();
    if (!s) return;
    float t = stateTime_;
    if (s->loop && s->length > 0) t = std::fmod(t, s->length);
    for (const AnimTrack& track : s->tracks) {
        const float v = track.Sample(t);
        switch (track.property) {
            case AnimProperty::OffsetX: transform().localPosition.x = restPosition_.x + v; break;
            case AnimProperty::OffsetY: transform().localPosition.y = restPosition_.y + v; break;
            case AnimProperty::Scale:
                transform().localScale = {restScale_.x * v, restScale_.y * v, restScale_.z};
                break;
            case AnimProperty::ScaleX: transform().localScale.x = restScale_.x * v; break;
            case AnimProperty::Rotation: transform().localRotation = v; break;
            case AnimProperty::Alpha:
                GatherFaded();
                for (SpriteRenderer* r : fadedSprites_) r->color.a = v;
                for (Graphic* g : fadedGraphics_) g->color.a = v;
                break;
        }
    }
}

}  // namespace engine
