/*
 * Plays a script against the running game: each line is split into words and carried out at once,
 * and the first non-zero code ends the run. Touches and the Back key are only queued by their
 * commands; they reach the game when a later command runs frames, one queue entry a frame. A tap
 * with no frames after it therefore does nothing. The frame count, the quit flag and the layout
 * result last as long as the runner. The runtime hook must be set, while the other pointers are
 * tested before use.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <limits>
#include <map>
#include <ostream>
#include <sstream>
#include <utility>

#include "app/CaptionCheck.h"
#include "app/GameRuntime.h"
#include "app/LayoutCheck.h"
#include "app/StateDump.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/TextLayout.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/util/RealChars.h"
#include "game/ads/AdsHelper.h"
#include "game/ads/RewardAdManager.h"
#include "game/ads/SimulatedAdNetwork.h"
#include "game/ads/VideoEnding.h"
#include "game/boxes/BoxController.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kGameScene = 1;  // after the splash
// The most frames one command may ask for (over a year of game time at 1/60 s).
constexpr long long kMaxFrames = std::numeric_limits<int>::max();

// A '#' cuts the line wherever it stands, even inside a word: "type a#b" gives "type" and "a".
// Without one, find returns npos and substr keeps the whole line. There is no quoting, so a single
// word cannot hold a space.
std::vector<std::string> Words(const std::string& line) {
    std::string text = line.substr(0, line.find('#'));
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Accepts a word only if all of it is a finite number: "+30" gives 30, "1.5s" is refused because p
// stops before the end, and infinities and NaN fail the last test.
bool ParseDouble(const std::string& s, double& out) {
    const char* b = s.data();
    const char* e = b + s.size();
    if (b != e && *b == '+') ++b;                            // "clock +30"
    if (b != e && *b == '-' && b != s.data()) return false;  // "+-30" is no number
    auto [p, ec] = engine::RealChars::FromChars(b, e, out);
    return ec == std::errc() && p == e && std::isfinite(out);
}

// std::from_chars takes no leading plus, so "-5" is read and "+5" refused. A number too large for
// long long comes back as an error, not as a wrapped value.
bool ParseInt(const std::string& s, long long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

// The streams are held by reference and the hooks are plain pointers, so all of them must outlive
// the runner.
ScriptRunner::ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err) : hooks_(hooks), out_(out), err_(err) {}

int ScriptRunner::Run(std::istream& script, const std::string& scriptName) {
    scriptName_ = scriptName;
    std::string text;
    int line = 0;
    while (!quit_ && std::getline(script, text)) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line in the script.
        ++line;
        const auto words = Words(text);
        if (words.empty()) continue;
        if (int code = Execute(words, line); code != 0) return code;
    }
    // Layout faults do not stop the script, so one run can report several screens; they change the
    // code only here, which `quit` and a spent frame budget reach as well.
    return layoutFaults_ ? 1 : 0;
}

// Only prints and hands back the code. The caller must return it, since a non-zero result is what
// stops Run.
int ScriptRunner::Fail(int line, const std::string& message, int code) {
    err_ << scriptName_ << ":" << line << ": " << message << "\n";
    return code;
}

void ScriptRunner::RunFrames(int count, float dt) {
    engine::Engine& e = hooks_.runtime->engine();
    for (int i = 0; i < count; ++i, ++framesRun_) {
        // Tested before each frame, over the whole run and not per command: with a budget of 100,
        // `wait 5` asks for 300 frames, runs 100 and sets quit_. The command still returns 0, and
        // Run then ends as at `quit`.
        if (hooks_.frameBudget >= 0 && framesRun_ >= hooks_.frameBudget) {
            quit_ = true;
            return;
        }
        // With nothing queued the frame is handed an empty list.
        std::vector<engine::Touch> touches;
        if (!pendingTouches_.empty()) {
            touches = std::move(pendingTouches_.front());
            pendingTouches_.erase(pendingTouches_.begin());
        }
        e.input().SetFrameTouches(std::move(touches));
        // The exchange clears the flag, so one `back` is seen by one frame only.
        e.input().SetBackPressed(std::exchange(pendingBack_, false));
        hooks_.runtime->Frame(dt);
        hooks_.runtime->Idle();
        if (hooks_.audio) hooks_.audio->Advance(dt);
    }
}

void ScriptRunner::QueueTap(float x, float y) {
    // Begins in the next frame, ends in the frame after; a second tap waits its turn.
    const int finger = 0;
    std::vector<engine::Touch> began{{finger, engine::TouchPhase::Began, {x, y}}};
    std::vector<engine::Touch> ended{{finger, engine::TouchPhase::Ended, {x, y}}};
    // Two entries, so two frames. Two taps in a row make four entries, and the second finger lifts
    // in the fourth frame. Both phases carry the same finger number, which ties the end to its
    // beginning.
    pendingTouches_.push_back(std::move(began));
    pendingTouches_.push_back(std::move(ended));
}

// Needs at least one word; Run skips empty lines for this reason.
int ScriptRunner::Execute(const std::vector<std::string>& w, int line) {
    const std::string& cmd = w[0];
    // Counts the arguments without the command word: argc(1, 2) accepts two or three words. It
    // stands first in each usage test so that w[1] and w[2] are not read when they are missing.
    auto argc = [&](size_t lo, size_t hi) { return w.size() >= lo + 1 && w.size() <= hi + 1; };
    engine::Engine& e = hooks_.runtime->engine();

    if (cmd == "wait") {
        double s;
        if (!argc(1, 1) || !ParseDouble(w[1], s) || s < 0) return Fail(line, "usage: wait SECONDS");
        // Compared as a double before the cast, because the frame count has to fit an int. The
        // limit is about 35.8 million seconds, or 414 days.
        if (s * 60.0 > double(kMaxFrames)) return Fail(line, "wait: " + w[1] + " seconds is too long");
        // Rounded to the nearest frame: 0.1 s is 6 frames, 0.01 s is 1, and 0.008 s is none.
        RunFrames(static_cast<int>(std::llround(s * 60.0)), kFrame);
        return 0;
    }
    if (cmd == "frames") {
        long long n;
        double dt = kFrame;
        // DT is the length of each frame, not of the whole command: `frames 10 0.5` advances five
        // seconds in ten steps. Zero is allowed and runs frames in which no time passes.
        if (!argc(1, 2) || !ParseInt(w[1], n) || n < 0 || (w.size() == 3 && (!ParseDouble(w[2], dt) || dt < 0)))
            return Fail(line, "usage: frames N [DT]");
        if (n > kMaxFrames) return Fail(line, "frames: " + w[1] + " frames is too many");
        RunFrames(static_cast<int>(n), static_cast<float>(dt));
        return 0;
    }
    if (cmd == "tap" || cmd == "tapw") {
        double x, y;
        if (!argc(2, 2) || !ParseDouble(w[1], x) || !ParseDouble(w[2], y)) return Fail(line, "usage: " + cmd + " X Y");
        // World coordinates are turned into screen coordinates now, not when the touch is
        // delivered; a camera that moves in between leaves the tap at the old spot.
        if (cmd == "tapw") {
            engine::Camera* cam = e.mainCamera();
            if (!cam) return Fail(line, "tapw: the scene has no camera");
            const engine::Vec3 s = cam->WorldToScreenPoint({float(x), float(y), 0});
            x = s.x;
            y = s.y;
        }
        QueueTap(float(x), float(y));
        return 0;
    }
    if (cmd == "tapbox") return TapBox(w, line);
    // Calls the button directly, with no touch and no frame, so it acts at once and an object
    // lying in front does not block it. `hold` sends a real touch instead.
    if (cmd == "press") {
        if (!argc(1, 1)) return Fail(line, "usage: press NAME");
        engine::GameObject* o = e.Find(w[1]);
        if (!o) return Fail(line, "press: no active object named \"" + w[1] + "\"");
        auto* b = o->GetComponent<engine::Button>();
        if (!b) return Fail(line, "press: \"" + w[1] + "\" is not a button");
        b->Press();  // a non-interactable button ignores it, as a player's click would
        return 0;
    }
    if (cmd == "hold") return Hold(w, line);
    if (cmd == "type") {
        // The words after the command, one space apart, as the player would type them.
        if (w.size() < 2) return Fail(line, "usage: type TEXT");
        engine::InputField* field = engine::InputField::Focused(e);
        if (!field) return Fail(line, "type: no input field has the focus (press the field first)", 1);
        // The line was split at white space, so a run of spaces comes back as one.
        std::string text = w[1];
        for (size_t k = 2; k < w.size(); ++k) text += " " + w[k];
        field->Type(text);
        return 0;
    }
    if (cmd == "clock") {
        double s;
        // The sign is required, so `clock 30` is refused and cannot be mistaken for setting a
        // time. Reading w[1][0] is fine because Words yields no empty word.
        if (!argc(1, 1) || (w[1][0] != '+' && w[1][0] != '-') || !ParseDouble(w[1], s))
            return Fail(line, "usage: clock +SECONDS | clock -SECONDS");
        if (hooks_.system) hooks_.system->MoveClock(s);
        return 0;
    }
    if (cmd == "ad") {
        if (!argc(2, 2) || (w[1] != "first" && w[1] != "second"))
            return Fail(line, "usage: ad first|second ready|unready|finish|skip|fail|close");
        // At most one of the two is set; both are null when the scene lacks the object. Then
        // `ready` and `unready` do nothing and still succeed, while an ending fails below.
        auto* first = w[1] == "first" ? e.FindObjectOfType<RewardAdManager>() : nullptr;
        auto* second = w[1] == "second" ? e.FindObjectOfType<AdsHelper>() : nullptr;
        if (w[2] == "ready" || w[2] == "unready") {
            const bool ready = w[2] == "ready";
            if (first) first->videoReady = ready;
            if (second) second->videoReady = ready;
            return 0;
        }
        static const std::map<std::string, VideoEnding> kEndings = {{"finish", VideoEnding::Finished},
                                                                    {"skip", VideoEnding::Skipped},
                                                                    {"fail", VideoEnding::Failed},
                                                                    {"close", VideoEnding::Closed}};
        const auto ending = kEndings.find(w[2]);
        if (ending == kEndings.end()) return Fail(line, "ad: unknown state \"" + w[2] + "\"");
        SimulatedAdNetwork* network = first ? &first->network() : second ? &second->network() : nullptr;
        // An ending needs a video on screen. A script must get the game to show one, and run the
        // frames for that, before it says how the video ends.
        if (!network || !network->End(ending->second))
            return Fail(line, "ad " + w[1] + " " + w[2] + ": no video is being shown by the " + w[1] + " service");
        return 0;
    }
    if (cmd == "back") {
        // Escape or a phone's Back key, seen by the next frame.
        if (!argc(0, 0)) return Fail(line, "usage: back");
        // A flag and not a queue: two `back` lines with no frame between them count as one press.
        pendingBack_ = true;
        return 0;
    }
    if (cmd == "pause" || cmd == "resume") {
        // The app goes to the background (or is minimised) and comes back.
        if (!argc(0, 0)) return Fail(line, "usage: " + cmd);
        e.SetPaused(cmd == "pause");
        return 0;
    }
    if (cmd == "dump") {
        if (!argc(0, 0)) return Fail(line, "usage: dump");
        out_ << StateDump::Json(e) << "\n";
        // Flushed so that a program reading the output has the state before the next command runs.
        out_.flush();
        return 0;
    }
    if (cmd == "shot") {
        long long width = 0;
        // The upper bound also keeps the later cast to int in range. Without WIDTH, 0 is passed
        // on.
        if (!argc(1, 2) || (w.size() == 3 && (!ParseInt(w[2], width) || width <= 0 || width > 100000)))
            return Fail(line, "usage: shot FILE.png [WIDTH]");
        if (!hooks_.screenshots || !hooks_.renderer) return Fail(line, "shot needs --screenshots");
        // The frame is drawn when it is asked for: headless runs draw nothing otherwise.
        engine::DrawList list;
        // Draws the state as it stands: no time passes, and queued touches stay queued.
        e.BuildDrawList(list);
        hooks_.renderer->Present(list);
        if (!hooks_.renderer->SaveScreenshot(w[1], int(width))) return Fail(line, "shot: could not write " + w[1], 1);
        return 0;
    }
    if (cmd == "set" || cmd == "sets" || cmd == "restart" || cmd == "commits") return ExecuteSave(w, line);
    if (cmd == "layout") return CheckLayout(w, line);
    if (cmd == "quit") {
        if (!argc(0, 0)) return Fail(line, "usage: quit");
        quit_ = true;
        return 0;
    }
    return Fail(line, "unknown command \"" + cmd + "\"");
}

// Execute sends only four commands here. Three are tested by name, and what is left at the end is
// `sets`.
int ScriptRunner::ExecuteSave(const std::vector<std::string>& w, int line) {
    engine::SettingsStore& store = hooks_.runtime->store();
    if (w[0] == "restart") {
        if (w.size() != 1) return Fail(line, "usage: restart");
        // Touches queued for the old scene would otherwise land in the first frames of the new
        // one.
        pendingTouches_.clear();
        hooks_.runtime->engine().LoadSceneNow(kGameScene);
        return 0;
    }
    if (w[0] == "commits") {
        // Each commit as it lands: "commit KEY=int:N KEY=string:TEXT ...", flushed, so a test
        // that kills the run knows what reached the file.
        if (w.size() != 1) return Fail(line, "usage: commits");
        // The callback holds the stream's address and not the runner, so the stream must last for
        // as long as the store may commit.
        std::ostream* out = &out_;
        store.OnCommit([out](const std::vector<engine::SettingsStore::Entry*>& entries) {
            *out << "commit";
            for (const auto* e : entries) {
                *out << ' ' << e->key << '='
                     << (e->kind == engine::SettingsStore::Kind::Int ? "int:" + std::to_string(e->intValue)
                                                                     : "string:" + e->stringValue);
            }
            *out << std::endl;
        });
        return 0;
    }
    if (w[0] == "set") {
        long long n;
        // Checked as a long long before the value is narrowed: 2147483647 is stored, 2147483648 is
        // refused.
        if (w.size() != 3 || !ParseInt(w[2], n) || n < std::numeric_limits<int32_t>::min() ||
            n > std::numeric_limits<int32_t>::max())
            return Fail(line, "usage: set KEY N (a 32-bit integer)");
        store.SetInt(w[1], int32_t(n));
        return 0;
    }
    if (w.size() != 3) return Fail(line, "usage: sets KEY TEXT (one word)");
    store.SetString(w[1], w[2]);
    return 0;
}

// Returns 0 even when it finds faults; they are printed and remembered in layoutFaults_, and Run
// turns that into exit code 1 at the end.
int ScriptRunner::CheckLayout(const std::vector<std::string>& w, int line) {
    if (w.size() != 2) return Fail(line, "usage: layout SCREEN");
    // Measuring text needs the renderer's own layouter, so a run without one is refused.
    engine::TextLayouter* layouter = hooks_.renderer ? hooks_.renderer->textLayouter() : nullptr;
    if (!hooks_.screenshots || !layouter) return Fail(line, "layout needs --screenshots");
    const std::string language = hooks_.system ? hooks_.system->Language() : "";
    std::vector<std::string> faults = LayoutCheck::Run(hooks_.runtime->engine(), *layouter, w[1], language);
    for (std::string& fault : CaptionCheck::Run(hooks_.runtime->engine(), w[1], language))
        faults.push_back(std::move(fault));
    for (const std::string& fault : faults) {
        err_ << "layout: " << fault << "\n";
        layoutFaults_ = true;
    }
    return 0;
}

// Unlike the taps, this runs its frames itself and returns after the finger has lifted.
int ScriptRunner::Hold(const std::vector<std::string>& w, int line) {
    double s;
    if (w.size() != 3 || !ParseDouble(w[2], s) || s < 0) return Fail(line, "usage: hold NAME SECONDS");
    if (s * 60.0 > double(kMaxFrames)) return Fail(line, "hold: " + w[2] + " seconds is too long");
    engine::Engine& e = hooks_.runtime->engine();
    engine::GameObject* o = e.Find(w[1]);
    if (!o) return Fail(line, "hold: no active object named \"" + w[1] + "\"");
    auto* b = o->GetComponent<engine::Button>();
    if (!b) return Fail(line, "hold: \"" + w[1] + "\" is not a button");
    // A finger on the button's middle, as a player's: whatever lies in front takes it.
    const engine::ScreenRect r = b->screenRect();
    const engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    const int finger = 0;
    // Joins the end of the queue. The timing below assumes that the queue was empty; taps still
    // waiting go first and delay the finger.
    pendingTouches_.push_back({{finger, engine::TouchPhase::Began, at}});
    // The extra frame is the one that delivers the touch: `hold NAME 2` runs 1 + 120 frames here
    // and one more for the lift. The frames between carry no touch entry.
    RunFrames(1 + static_cast<int>(std::llround(s * 60.0)), kFrame);
    // Queued only after the held frames have run, since an entry added earlier would be delivered
    // in the very next frame. If the budget ran out meanwhile, the lift is not delivered.
    pendingTouches_.push_back({{finger, engine::TouchPhase::Ended, at}});
    RunFrames(1, kFrame);
    return 0;
}

int ScriptRunner::TapBox(const std::vector<std::string>& w, int line) {
    // A player's tap on a drifting box, wherever the seed and the drift have put it: a
    // random box comes only after a minute of play, so a script cannot know where.
    static const std::map<std::string, BoxController::BoxType> kTypes = {{"coin", BoxController::BoxType::Coin},
                                                                         {"dia", BoxController::BoxType::Dia},
                                                                         {"random", BoxController::BoxType::Random}};
    // A wrong number of words becomes the same end iterator as an unknown name, so one test covers
    // both.
    const auto type = w.size() == 2 ? kTypes.find(w[1]) : kTypes.end();
    if (type == kTypes.end()) return Fail(line, "usage: tapbox coin|dia|random");
    engine::Engine& e = hooks_.runtime->engine();
    engine::Camera* cam = e.mainCamera();
    if (!cam) return Fail(line, "tapbox: the scene has no camera");
    const engine::GameObject* box = nullptr;
    e.ForEachActiveObject([&](engine::GameObject& o) {
        const auto* b = o.GetComponent<BoxController>();
        // The walk goes on after a match, so the test on box keeps the first one found.
        if (!box && b && b->_boxType == type->second) box = &o;
    });
    if (!box) return Fail(line, "tapbox: no " + w[1] + " box on the field", 1);
    // Taken from where the box is now. The box drifts while the tap waits in the queue, so run
    // frames soon after and leave no older taps pending.
    const engine::Vec3 s = cam->WorldToScreenPoint(box->transform().position());
    QueueTap(s.x, s.y);
    return 0;
}
