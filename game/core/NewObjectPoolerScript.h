// An object pool: copies of one template as children of the pool's object. A copy is
// free while it is inactive in the hierarchy and in use while active; users position a
// copy, activate it, and hand it back by deactivating it. Nothing else tracks use.
//
// Each activation of the pool's object fills a fresh list; copies of an earlier fill stay
// children of the pool but are never handed out again. The pool registers with
// GameManager before its first frame, so DeleteBox can clear every pool at once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

class NewObjectPoolerScript : public engine::Component {
public:
    engine::Template pooledObject;  // builds one copy
    int32_t pooledAmount = 20;
    bool willGrow = true;
    std::vector<engine::GameObject*> pooledObjects;  // the copies of the last fill, in creation order

    void OnEnable() override;
    void Start() override;

    // The first free copy; else, when the pool may grow, one more copy in the template's own
    // active state; else nullptr. The copy is neither positioned nor activated.
    engine::GameObject* GetPooledObject();
    std::vector<engine::GameObject*>& GetPooledList() { return pooledObjects; }
    // Deactivate / activate every copy in the list.
    void NotifyCationGoTitle();
    void NotifyCationGoGame();

private:
    void Fill();
    engine::GameObject* MakeCopy();
    void SetAllActive(bool on);
};
