// Diagnostic log: plain lines and error lines, written through spdlog.
// Tests can capture the lines to check the texts the game logs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    // Lines are taken as views, so a fixed text logged while the console is quiet (as in
    // headless runs) costs no heap copy.
    static void Info(std::string_view line);
    static void Error(std::string_view line);
    static void Debug(std::string_view line);
    // True when a Debug line would reach anyone (a capture, or a console showing debug
    // lines): a caller that logs every frame can skip making the line otherwise.
    static bool DebugSeen();
    // Collects every following line of this thread (prefixed "I ", "E ", "D ") into lines;
    // nullptr stops.
    static void Capture(std::vector<std::string>* lines);
    // Silences the console (headless tests); the capture still works. Set before any game
    // runs on another thread.
    static void SetQuiet(bool quiet);
};

}  // namespace engine
