/*
 * Shows a payment as a "+N" label and a counter climbing to the amount held. Paid reaches Show
 * through the singleton, Show restarts the label and loads one currency's Count, and Update moves
 * both counts on by the frame's time. The amounts held are read from GameManager at each step and
 * never changed here.
 */
#include "game/ui/PaidFlourish.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

void PaidFlourish::Paid(GameManager::ResourceType type, int64_t amount) {
    if (PaidFlourish* f = InstanceIfAny()) f->Show(type, amount);
}

void PaidFlourish::Show(GameManager::ResourceType type, int64_t amount) {
    const bool dia = type == GameManager::ResourceType::Dia;
    engine::Text* label = dia ? diaPlus : type == GameManager::ResourceType::Coin ? coinPlus : nullptr;
    if (!label || amount <= 0) return;
    label->text = "+" + std::to_string(amount);
    engine::GameObject& o = label->gameObject();
    o.SetActive(false);  // a payment during the rise starts it again
    o.SetActive(true);

    Count& count = dia ? dias_ : coins_;
    // StillToCome depends on the elapsed time, so it is read before the time goes back to 0.
    // Paying 50 when a count of 100 is half through gives 50 + 25 = 75.
    count.amount = amount + (count.running ? StillToCome(count) : 0);
    count.time = 0;
    count.running = true;
    Step(0);  // the counter steps back at once: payers call this after the amount changed
}

void PaidFlourish::Update() { Step(engine().time().deltaTime); }

void PaidFlourish::Step(float dt) {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    Step(coins_, coinRising, gm->_coinText, gm->_coin, dt);
    Step(dias_, diaRising, gm->_diaText, gm->_dia, dt);
}

// Eases out: fast at first, settling on the amount held.
int64_t PaidFlourish::StillToCome(const Count& count) {
    const float t = std::min(1.f, count.time / kCountSeconds);
    return int64_t(std::llround(double(count.amount) * double((1 - t) * (1 - t))));
}

void PaidFlourish::Step(Count& count, engine::Text* rising, engine::Text* counter, int64_t held, float dt) {
    if (!count.running || !rising || !counter) return;
    count.time += dt;
    const float t = std::min(1.f, count.time / kCountSeconds);
    const bool done = t >= 1;
    if (done) count.running = false;
    counter->SetEnabled(done);
    rising->gameObject().SetActive(!done);
    // Spending during the count can leave less held than is still to come, hence the floor at 0.
    rising->text = std::to_string(std::max<int64_t>(0, held - StillToCome(count)));
}
