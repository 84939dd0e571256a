// The test driver: runs the whole game headless at a fixed 1/60 s frame, one script
// command a line ('#' starts a comment). An unknown command or a malformed line stops
// the run with exit code 2 and a message naming the line.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/input/Touch.h"

class GameRuntime;
namespace engine {
class Renderer;
}
namespace platform {
class NullAudio;
class NullSystem;
}  // namespace platform

class ScriptRunner {
public:
    struct Hooks {
        GameRuntime* runtime = nullptr;
        platform::NullSystem* system = nullptr;
        platform::NullAudio* audio = nullptr;
        engine::Renderer* renderer = nullptr;  // draws the frames `shot` saves; may be null
        bool screenshots = false;              // renderer really draws (shot works)
        long long frameBudget = -1;            // frames the whole run may take, then it ends as at
                                               // quit; -1: no limit (the fuzzer bounds each input)
    };

    ScriptRunner(Hooks hooks, std::ostream& out, std::ostream& err);

    // Runs the script text; returns the exit code (0 done or quit, 2 script error,
    // 1 a command that failed, such as a screenshot that could not be written, or a
    // layout check that found faults).
    int Run(std::istream& script, const std::string& scriptName);

private:
    int Execute(const std::vector<std::string>& words, int line);
    // set KEY N, sets KEY TEXT (the save), restart (the game scene anew, as a new start).
    int ExecuteSave(const std::vector<std::string>& words, int line);
    // layout SCREEN: the layout check and the caption check of the frame as it stands;
    // faults go to err.
    int CheckLayout(const std::vector<std::string>& words, int line);
    // hold NAME S: a finger down on the button's middle in the next frame, kept there for
    // S seconds, lifted in the frame after (then the frames have run, as after `wait`).
    int Hold(const std::vector<std::string>& words, int line);
    // tapbox coin|dia|random: a tap at the first such box on the field.
    int TapBox(const std::vector<std::string>& words, int line);
    void RunFrames(int count, float dt);
    void QueueTap(float x, float y);
    int Fail(int line, const std::string& message, int code = 2);

    Hooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
    std::string scriptName_;
    // Touches waiting for the next frames: element 0 goes to the next frame.
    std::vector<std::vector<engine::Touch>> pendingTouches_;
    bool quit_ = false;
    long long framesRun_ = 0;
    bool layoutFaults_ = false;  // a layout check failed: the run ends with exit code 1
    bool pendingBack_ = false;   // `back`: the next frame sees the Back key
};
