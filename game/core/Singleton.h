// Base of every scene-wide manager. Instance() finds the one active object of class T in
// the current engine's loaded scenes (Engine::Current()) on first use and the scene it
// lives in remembers it, so later calls cost an index; a scene's memory goes with it, so
// the next scene looks again. When none is found it logs "There's no active <T> object"
// and yields nullptr; the lookup repeats on every access while nothing is remembered.
#pragma once

#include <string>

#include "engine/core/ClassSlot.h"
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
        engine::Engine* e = engine::Engine::Current();
        const size_t slot = engine::ClassSlot::Of<T>();
        if (e) {
            if (engine::Component* known = e->RememberedManager(slot)) return static_cast<T*>(known);
        }
        T* found = e ? e->FindObjectOfType<T>() : nullptr;
        if (!found) {
            if (logMissing) engine::Log::Error("There's no active " + TypeName<T>() + " object");
            return nullptr;
        }
        found->gameObject().scene().RememberManager(slot, *found);
        return found;
    }
};
