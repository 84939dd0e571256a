// What the command line asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    enum class Mode { Play, Run, CheckData, Sim, SaveExport, SaveImport };
    Mode mode = Mode::Play;
    std::string savePath;  // empty: the default for the mode
    std::string language;  // empty: the system's
    std::optional<uint64_t> seed;
    bool fullscreen = false;
    int maxFps = 0;            // play: frames a second at most (0: 60), never above the display's rate
    std::string assetsDir;     // empty: found beside the binary
    bool screenshots = false;  // run: render offscreen so `shot` works
    std::string script;        // run: path, or "-" for standard input
    std::string checkDir;      // check-data: folder of tables (empty: the game's)
    double simHours = 0;       // sim: hours of game time to play, at most, per run
    std::string simPolicy;     // sim: "greedy", "idle" or a policy file
    std::string simOut;        // sim: folder for progress.csv, events.csv, summary.md, progress.svg
    int simRuns = 1;           // sim: runs, with seeds seed, seed + 1, ...
    int simJobs = 1;           // sim: runs at a time
    std::string saveFile;      // save export / import: the JSON file
};
