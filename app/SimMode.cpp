#include "app/SimMode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/GameRuntime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/TargetContorller.h"
#include "game/core/GameManager.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kFramesPerSecond = 60;
constexpr int kFramesPerMinute = 60 * kFramesPerSecond;
constexpr int kBoxScanFrames = 6;  // a quick player's reaction to a box
constexpr int kShopSlots = 3;      // tank, critical hit, invader
const char* const kUpgradeOkButtons[] = {"TankUpgradeOkButton", "InvaderUpgradeOkButton", "GunshipUpgradeOkButton"};

struct Sample {
    double minute = 0;
    int64_t coins = 0, dia = 0;
    int32_t lvTank = 0, lvCri = 0, lvDummy = 0;
    int64_t damageDealt = 0, coinsPaid = 0;
    int32_t timesFallen = 0;
    int purchases = 0, boxesTapped = 0;
};

// The player: what the policy does between frames, and the touches it queues.
struct Player {
    Player(engine::Engine& engine, bool greedyPolicy) : e(engine), greedy(greedyPolicy) {}

    engine::Engine& e;
    bool greedy = false;
    std::vector<std::vector<engine::Touch>> pendingTouches;  // element 0: the next frame
    int purchases = 0, boxesTapped = 0;

    // A click on an active button, as a player's; false when there is none to click.
    bool Press(const std::string& name) {
        engine::GameObject* o = e.Find(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        return b && b->Press();
    }

    // The shop's price label of a slot; -1 at the last level ("----") or before it shows.
    int64_t Price(int slot) const {
        engine::GameObject* o = e.Find("ShopSlot" + std::to_string(slot) + "Price");
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        int64_t v = -1;
        if (!t) return -1;
        auto [p, ec] = std::from_chars(t->text.data(), t->text.data() + t->text.size(), v);
        return ec == std::errc() && p == t->text.data() + t->text.size() ? v : -1;
    }

    int CheapestAffordable(int64_t coins) const {
        int best = -1;
        int64_t bestPrice = 0;
        for (int s = 0; s < kShopSlots; ++s) {
            const int64_t p = Price(s);
            if (p < 0 || p > coins || (best >= 0 && p >= bestPrice)) continue;
            best = s;
            bestPrice = p;
        }
        return best;
    }

    void Shop(GameManager& gm) {
        if (!Press("ShopButton")) return;
        for (int guard = 0; guard < 1000; ++guard) {
            const int slot = CheapestAffordable(gm._coin);
            if (slot < 0) break;
            const int64_t before = gm._coin;
            Press("ShopSlot" + std::to_string(slot) + "Button");
            for (const char* ok : kUpgradeOkButtons) Press(ok);
            if (gm._coin == before) break;  // refused: the shop and the table disagree
            ++purchases;
        }
        Press("ShopCloseButton");
    }

    void TapBox() {
        if (!pendingTouches.empty()) return;  // the last tap is still under way
        engine::Camera* cam = e.mainCamera();
        const auto boxes = e.FindGameObjectsWithTag("box");
        if (!cam || boxes.empty()) return;
        const engine::Vec3 s = cam->WorldToScreenPoint(boxes.front()->transform().position());
        pendingTouches.push_back({{0, engine::TouchPhase::Began, {s.x, s.y}}});
        pendingTouches.push_back({{0, engine::TouchPhase::Ended, {s.x, s.y}}});
        ++boxesTapped;
    }

    void BeforeFrame(long long frame, GameManager* gm) {
        if (greedy && gm && frame % kFramesPerSecond == 0) Shop(*gm);
        if (greedy && frame % kBoxScanFrames == 0) TapBox();
        std::vector<engine::Touch> touches;
        if (!pendingTouches.empty()) {
            touches = std::move(pendingTouches.front());
            pendingTouches.erase(pendingTouches.begin());
        }
        e.input().SetFrameTouches(std::move(touches));
    }
};

Sample Take(engine::Engine& e, const Player& player, double minute) {
    Sample s;
    s.minute = minute;
    if (auto* gm = e.FindObjectOfType<GameManager>()) {
        s.coins = gm->_coin;
        s.dia = gm->_dia;
        s.lvTank = gm->_lvTank;
        s.lvCri = gm->_lvCri;
        s.lvDummy = gm->_lvDummy;
    }
    if (engine::GameObject* o = e.Find("Target"))
        if (auto* t = o->GetComponent<TargetContorller>()) {
            s.damageDealt = t->damageDealt;
            s.coinsPaid = t->coinsPaid;
            s.timesFallen = t->timesFallen;
        }
    s.purchases = player.purchases;
    s.boxesTapped = player.boxesTapped;
    return s;
}

void WriteCsv(const std::filesystem::path& file, const std::vector<Sample>& rows) {
    std::ofstream out(file);
    out << "minute,coins,dia,lvTank,lvCri,lvDummy,damageDealt,coinsPaid,timesFallen,purchases,boxesTapped\n";
    for (const Sample& r : rows)
        out << r.minute << ',' << r.coins << ',' << r.dia << ',' << r.lvTank << ',' << r.lvCri << ',' << r.lvDummy
            << ',' << r.damageDealt << ',' << r.coinsPaid << ',' << r.timesFallen << ',' << r.purchases << ','
            << r.boxesTapped << '\n';
}

// A plain line chart: tank level (y) over minutes (x), with the axis ranges written on.
void WriteChart(const std::filesystem::path& file, const std::vector<Sample>& rows, const std::string& policy) {
    constexpr double W = 640, H = 400, L = 60, R = 20, T = 40, B = 50;
    const double lastMinute = rows.empty() || rows.back().minute <= 0 ? 1 : rows.back().minute;
    int32_t top = 1;
    for (const Sample& r : rows) top = std::max(top, r.lvTank);
    auto x = [&](double minute) { return L + (W - L - R) * minute / lastMinute; };
    auto y = [&](int32_t lv) { return H - B - (H - T - B) * lv / top; };
    std::ofstream out(file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << W << "\" height=\"" << H << "\" font-family=\"sans-serif\" font-size=\"12\">\n"
        << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
        << "<text x=\"" << L << "\" y=\"24\" font-size=\"16\">Tank level over time (" << policy << ")</text>\n"
        << "<line x1=\"" << L << "\" y1=\"" << H - B << "\" x2=\"" << W - R << "\" y2=\"" << H - B << "\" stroke=\"black\"/>\n"
        << "<line x1=\"" << L << "\" y1=\"" << T << "\" x2=\"" << L << "\" y2=\"" << H - B << "\" stroke=\"black\"/>\n"
        << "<text x=\"" << L << "\" y=\"" << H - B + 18 << "\">0</text>\n"
        << "<text x=\"" << W - R << "\" y=\"" << H - B + 18 << "\" text-anchor=\"end\">" << lastMinute << " min</text>\n"
        << "<text x=\"" << L - 6 << "\" y=\"" << H - B << "\" text-anchor=\"end\">0</text>\n"
        << "<text x=\"" << L - 6 << "\" y=\"" << T + 4 << "\" text-anchor=\"end\">" << top << "</text>\n"
        << "<polyline fill=\"none\" stroke=\"#d04020\" stroke-width=\"2\" points=\"";
    for (const Sample& r : rows) out << x(r.minute) << ',' << y(r.lvTank) << ' ';
    out << "\"/>\n</svg>\n";
}

// Runs frames until the game scene shows its title, then taps it away.
bool EnterGame(GameRuntime& rt, platform::NullAudio& audio) {
    engine::Engine& e = rt.engine();
    for (int f = 0; f < 30 * kFramesPerSecond; ++f) {
        e.input().SetFrameTouches({});
        rt.Frame(kFrame);
        audio.Advance(kFrame);
        engine::GameObject* o = e.Find("TitleTapButton");
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (b && b->Press()) return true;
    }
    return false;
}

}  // namespace

int SimMode::Run(const AppOptions& o, const std::string& assetsDir) {
    engine::Log::SetQuiet(true);
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(o.simOut, ec);
    if (ec) {
        std::cerr << "barrage: sim: cannot create " << o.simOut << ": " << ec.message() << "\n";
        return 1;
    }
    platform::NullSystem system;
    system.SetLanguage(o.language.empty() ? "en" : o.language);
    platform::NullAudio audio;
    std::vector<std::string> faults;
    auto rt = GameRuntime::Create({assetsDir, o.savePath, o.seed.value_or(1), &system, &audio}, &faults);
    if (!rt) {
        for (const auto& f : faults) std::cerr << f << "\n";
        return 1;
    }
    rt->Start();
    if (!EnterGame(*rt, audio)) {
        std::cerr << "barrage: sim: the game scene did not show its title\n";
        return 1;
    }

    engine::Engine& e = rt->engine();
    Player player{e, o.simPolicy == "greedy"};
    std::vector<Sample> rows{Take(e, player, 0)};
    const long long total = std::llround(o.simHours * 3600.0 * kFramesPerSecond);
    for (long long f = 0; f < total; ++f) {
        player.BeforeFrame(f, GameManager::Instance());
        rt->Frame(kFrame);
        audio.Advance(kFrame);
        if ((f + 1) % kFramesPerMinute == 0) rows.push_back(Take(e, player, double((f + 1) / kFramesPerMinute)));
    }
    if (total % kFramesPerMinute != 0) rows.push_back(Take(e, player, double(total) / kFramesPerMinute));  // the part minute
    WriteCsv(fs::path(o.simOut) / "progression.csv", rows);
    WriteChart(fs::path(o.simOut) / "tank_level.svg", rows, o.simPolicy);
    const Sample& last = rows.back();
    std::cout << "sim " << o.simPolicy << ": " << last.minute << " min, tank level " << last.lvTank << ", critical level "
              << last.lvCri << ", invader level " << last.lvDummy << ", " << last.coins << " coins; wrote "
              << (fs::path(o.simOut) / "progression.csv").string() << "\n";
    return 0;
}
