#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Animator::Awake() {
    restPosition_ = transform().localPosition;
    restScale_ = transform().localScale;
    restCaptured_ = true;
    if (!controller) return;
    Bind();
    Enter(graph_->defaultState());
}

void Animator::OnEnable() {
    // Like a freshly enabled animator: back to the default state, parameters kept.
    if (controller) {
        Bind();
        Enter(graph_->defaultState());
    }
    std::fill(triggers_.begin(), triggers_.end(), 0);
    otherTriggers_.clear();
}

int Animator::TriggerId(const std::string& name) const {
    return graph_ ? graph_->TriggerId(name) : AnimatorGraph::kUnknown;
}

int Animator::BoolId(const std::string& name) const { return graph_ ? graph_->BoolId(name) : AnimatorGraph::kUnknown; }

void Animator::SetTrigger(const std::string& name) {
    Bind();
    const int id = TriggerId(name);
    if (id == AnimatorGraph::kUnknown)
        otherTriggers_.insert(name);
    else
        triggers_[size_t(id)] = 1;
    // Transitions answer at once so the state name is current for the caller's next
    // question in the same frame (a hit right after "Destroy" must see the new state).
    TryTransitions();
}

void Animator::ResetTrigger(const std::string& name) {
    Bind();
    const int id = TriggerId(name);
    if (id == AnimatorGraph::kUnknown)
        otherTriggers_.erase(name);
    else
        triggers_[size_t(id)] = 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    Bind();
    const int id = BoolId(name);
    if (id == AnimatorGraph::kUnknown)
        otherBools_[name] = value;
    else
        bools_[size_t(id)] = value;
    TryTransitions();
}

bool Animator::GetBool(const std::string& name) const {
    // graph_ may be a controller behind; its ids still answer by the same names.
    const int id = BoolId(name);
    if (id != AnimatorGraph::kUnknown) return bools_[size_t(id)] != 0;
    auto it = otherBools_.find(name);
    return it != otherBools_.end() && it->second;
}

void Animator::Rebind() {
    // Everything by name under the old graph, then by id again under the new one.
    const std::string state = currentStateName();
    if (graph_) {
        for (size_t i = 0; i < triggers_.size(); ++i)
            if (triggers_[i]) otherTriggers_.insert(graph_->TriggerName(int(i)));
        for (size_t i = 0; i < bools_.size(); ++i) otherBools_[graph_->BoolName(int(i))] = bools_[i] != 0;
    }
    graph_ = controller ? controller->Graph() : nullptr;
    triggers_.assign(graph_ ? graph_->triggerCount() : 0, 0);
    bools_.assign(graph_ ? graph_->boolCount() : 0, 0);
    if (graph_) {
        for (auto it = otherTriggers_.begin(); it != otherTriggers_.end();) {
            const int id = graph_->TriggerId(*it);
            if (id == AnimatorGraph::kUnknown) {
                ++it;
            } else {
                triggers_[size_t(id)] = 1;
                it = otherTriggers_.erase(it);
            }
        }
        for (auto it = otherBools_.begin(); it != otherBools_.end();) {
            const int id = graph_->BoolId(it->first);
            if (id == AnimatorGraph::kUnknown) {
                ++it;
            } else {
                bools_[size_t(id)] = it->second;
                it = otherBools_.erase(it);
            }
        }
    }
    state_ = graph_ ? graph_->StateId(state) : AnimatorGraph::kForeign;
    foreignState_ = state_ == AnimatorGraph::kForeign ? state : std::string();
}

void Animator::GatherFaded() {
    fadedFrom_ = gameObject().components().size();
    gameObject().GetComponents(fadedSprites_);
    gameObject().GetComponents(fadedGraphics_);
}

namespace {

// fmod(t, length) for length > 0, without the library call for the first two rounds: below
// length it is t itself, and up to twice the length t - length is exact (both are within
// a factor of two), as fmod's result always is. NaN falls through to fmod.
float Wrap(float t, float length) {
    if (t < length && t > -length) return t;
    if (t >= length && t < 2 * length) return t - length;
    return std::fmod(t, length);
}

}  // namespace

inline void Animator::Set(AnimProperty property, float v, Transform& tr) {
    switch (property) {
        case AnimProperty::OffsetX: tr.localPosition.x = restPosition_.x + v; break;
        case AnimProperty::OffsetY: tr.localPosition.y = restPosition_.y + v; break;
        case AnimProperty::Scale: tr.localScale = {restScale_.x * v, restScale_.y * v, restScale_.z}; break;
        case AnimProperty::ScaleX: tr.localScale.x = restScale_.x * v; break;
        case AnimProperty::Rotation: tr.localRotation = v; break;
        case AnimProperty::Alpha:
            if (gameObject().components().size() != fadedFrom_) GatherFaded();
            for (SpriteRenderer* r : fadedSprites_) r->color.a = v;
            for (Graphic* g : fadedGraphics_) g->color.a = v;
            break;
    }
}

// Inline: Update runs it for every animator every frame.
inline void Animator::Apply(const AnimatorGraph::StateInfo& info) {
    const AnimState* s = info.definition;
    if (!s || !restCaptured_) return;
    const float t = info.wraps ? Wrap(stateTime_, s->length) : stateTime_;
    Transform& tr = gameObject().transform();
    size_t i = 0;
    if (info.keysSorted)
        for (; i < s->tracks.size() && i < kCursors; ++i)
            Set(s->tracks[i].property, s->tracks[i].Sample(t, cursors_[i]), tr);
    for (; i < s->tracks.size(); ++i) Set(s->tracks[i].property, s->tracks[i].Sample(t), tr);
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0;
    Apply(graph_->Info(state));
}

bool Animator::TryTransitions() {
    if (!graph_) return false;
    const AnimatorGraph::StateInfo& info = graph_->Info(state_);
    for (const AnimatorGraph::Exit* e = info.exitsBegin; e != info.exitsEnd; ++e) {
        switch (e->kind) {
            case AnimatorGraph::Exit::kTrigger:
                if (!triggers_[size_t(e->param)]) continue;
                triggers_[size_t(e->param)] = 0;  // taken
                break;
            case AnimatorGraph::Exit::kBool:
                if ((bools_[size_t(e->param)] != 0) != e->boolValue) continue;
                break;
            case AnimatorGraph::Exit::kAtEnd:
                if (!(stateTime_ >= e->length)) continue;
                break;
        }
        Enter(e->to);
        return true;
    }
    return false;
}

void Animator::Update() {
    if (!controller) return;
    Bind();
    stateTime_ += gameObject().scene().engine().time().deltaTime * speed;
    const AnimatorGraph::StateInfo* info = &graph_->Info(state_);
    if (info->exitsBegin != info->exitsEnd) {
        // A few transitions per frame at most, so a cycle of end-transitions cannot hang.
        for (int i = 0; i < 4 && TryTransitions(); ++i) {}
        info = &graph_->Info(state_);
    }
    Apply(*info);
}

}  // namespace engine
