// Shared fixtures of the engine tests: an engine with one scene built by a lambda, and
// a spy component that records every callback in order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Spy : public engine::Component {
public:
    Spy(Journal& j, std::string id) : j_(j), id_(std::move(id)) {
        RegisterInvocable("Ping", [this] { Record("Ping"); });
        RegisterInvocable("Pong", [this] { Record("Pong"); });
    }
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override { Record("Start"); }
    void Update() override {
        if (logUpdates) Record("Update");
    }
    void FixedUpdate() override {
        if (logUpdates) Record("FixedUpdate");
    }
    void OnDestroy() override { Record("OnDestroy"); }
    void Record(const std::string& what) { j_.push_back(id_ + "." + what); }
    bool logUpdates = false;

private:
    Journal& j_;
    std::string id_;
};

// An engine whose scene 0 is built by the given function.
struct World {
    explicit World(std::function<void(engine::Scene&)> build) : engine(engine::Services{}) {
        engine.RegisterScene(0, std::move(build));
        engine.LoadSceneNow(0);
    }
    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    engine::Engine engine;
};

}  // namespace enginetest
