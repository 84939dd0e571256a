/*
 * Stocks the pool with inactive copies on enabling and serves requests by scanning for the first
 * inactive one. A copy added by growth joins the same list and is reused like the rest.
 */
#include "game/core/NewObjectPoolerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/GameManager.h"

void NewObjectPoolerScript::OnEnable() { Fill(); }

void NewObjectPoolerScript::Start() {
    if (GameManager* gm = GameManager::Instance()) gm->OnRegister(this);
}

void NewObjectPoolerScript::Fill() {
    pooledObjects.clear();
    for (int32_t i = 0; i < pooledAmount; ++i) {
        engine::GameObject* copy = MakeCopy();
        // Every copy comes from the same template, so one failure ends the fill with a single log
        // line.
        if (!copy) return;
        copy->SetActive(false);
        pooledObjects.push_back(copy);
    }
}

engine::GameObject* NewObjectPoolerScript::MakeCopy() {
    if (!pooledObject) {
        engine::Log::Error("Pool " + gameObject().name() + " has no template to copy");
        return nullptr;
    }
    return &gameObject().scene().Instantiate(pooledObject, &gameObject());
}

engine::GameObject* NewObjectPoolerScript::GetPooledObject() {
    // A copy handed out but not yet activated still counts as free: a second request before
    // activation returns the same one.
    for (engine::GameObject* copy : pooledObjects)
        if (!copy->activeInHierarchy()) return copy;
    if (!willGrow) return nullptr;
    engine::GameObject* copy = MakeCopy();
    if (copy) pooledObjects.push_back(copy);
    return copy;
}

void NewObjectPoolerScript::NotifyCationGoTitle() { SetAllActive(false); }

void NewObjectPoolerScript::NotifyCationGoGame() { SetAllActive(true); }

void NewObjectPoolerScript::SetAllActive(bool on) {
    // By index: a copy's callbacks may ask this pool for another copy.
    for (size_t i = 0; i < pooledObjects.size(); ++i) pooledObjects[i]->SetActive(on);
}
