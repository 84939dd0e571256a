// Base of every scene-wide manager. Instance() finds the one active object of class T
// in the loaded scenes on first use, remembers it, and looks again once the remembered
// one was destroyed (its scene unloaded). When none is found it logs
// "There's no active <T> object" and yields nullptr; the lookup repeats on every access
// while nothing is remembered.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/core/TypeName.h"

template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return Lookup(true); }
    // The same remembered lookup without the error line, for callers to whom a missing
    // manager is normal (test scenes without it).
    static T* InstanceIfAny() { return Lookup(false); }

private:
    static T* Lookup(bool logMissing) {
        if (instance_ && !life_.expired()) return instance_;
        instance_ = nullptr;
        engine::Engine* e = engine::Engine::Current();
        T* found = e ? e->FindObjectOfType<T>() : nullptr;
        if (!found) {
            if (logMissing) engine::Log::Error("There's no active " + TypeName<T>() + " object");
            return nullptr;
        }
        instance_ = found;
        life_ = found->lifetime();
        return instance_;
    }

    static inline T* instance_ = nullptr;
    static inline std::weak_ptr<void> life_;
};
