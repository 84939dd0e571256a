/*
 * Turns the command line into an AppOptions and hands it to one mode, whose return value becomes
 * the exit status. Main declares the options, parses them, settles mode, language and save path,
 * then finds the assets folder and dispatches. The order of the dispatch matters: modes that can
 * do without assets come before the test for a missing folder, the others after it. CheckData and
 * RunScript are carried out here; window play, the simulator and the save commands live in classes
 * of their own.
 */
#include "app/BarrageApp.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>

#include "app/AssetLocator.h"
#include "app/GameRuntime.h"
#include "app/SaveCommand.h"
#include "app/ScriptRunner.h"
#include "app/SimMode.h"
#include "app/WindowMode.h"
#include "engine/core/Log.h"
#include "game/data/DataChecker.h"
#include "platform/null/NullAudio.h"
#include "platform/null/NullSystem.h"
#include "platform/sdl/SdlPlatform.h"

namespace {

// Registers the options on the root command, so every mode shares them. The --save option is
// handed back because its count() is the only way to tell an explicit --save "" from no --save at
// all: both leave savePath empty.
CLI::Option* AddCommonOptions(CLI::App& app, AppOptions& o) {
    CLI::Option* save = app.add_option(
        "--save", o.savePath, "Save file (SQLite); /dev/null or \"\" keeps it in memory, as run mode does without it");
    app.add_option("--lang", o.language, "Language: ko, ja or en (default: the system's)");
    app.add_option("--seed", o.seed, "Seed of the random source");
    app.add_flag("--fullscreen", o.fullscreen, "Open the window full screen");
    app.add_option("--max-fps", o.maxFps, "Frames a second at most, up to the display's rate (default 60)")
        ->check(CLI::Range(1, 1000));
    app.add_option("--assets", o.assetsDir, "Folder holding tables/ (default: found beside the binary)");
    return save;
}

// "--save" names a file the game may rename and rewrite: anything else there (a device, a
// pipe, a socket, a folder) is refused, except /dev/null and "", which keep the save in memory.
bool CheckSavePath(bool given, AppOptions& o) {
    // Without --save the path stays empty, which later code reads as "use the default for the
    // mode".
    if (!given) return true;
    if (o.savePath.empty() || o.savePath == "/dev/null") {
        // Both spellings become ":memory:", the one name the runtime and the save commands compare
        // against.
        o.savePath = ":memory:";
        return true;
    }
    std::error_code ec;
    // The error_code overload does not throw. It follows symbolic links, so a link to a regular
    // file passes, and a path with nothing there yet passes as well.
    const auto status = std::filesystem::status(o.savePath, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return true;
    std::cerr << "barrage: --save " << o.savePath
              << ": not a regular file; name a save file, or /dev/null to keep the save in memory\n";
    return false;
}

// The game speaks these three; anything else would silently play in English, so the
// player hears what exists and the game goes on as if no --lang had been given.
void DropUnknownLanguage(std::string& language) {
    if (language.empty() || language == "ko" || language == "ja" || language == "en") return;
    std::cerr << "barrage: --lang " << language << " is not one of ko, ja, en; using the system language\n";
    language.clear();
}

}  // namespace

// Returns 1 for a refused save path or missing assets, CLI11's own code for a parse that stops,
// and otherwise what the mode returns.
int BarrageApp::Main(int argc, char** argv) {
    AppOptions o;
    CLI::App app{"Barrage: an idle tank shooter"};
    // Lets a subcommand pass options it does not know up to its parent, so "run x.txt --seed 5"
    // works like "--seed 5 run x.txt". It must be set before the subcommands are added, because
    // CLI11 copies the setting from the parent when it creates each one.
    app.fallthrough();
    app.set_version_flag("--version", std::string("barrage ") + BARRAGE_VERSION);
    CLI::Option* save = AddCommonOptions(app, o);
    auto* run = app.add_subcommand("run", "Run a scenario script headless (- reads standard input)");
    run->add_option("script", o.script, "Script file, or -")->required();
    run->add_flag("--screenshots", o.screenshots, "Render offscreen so `shot` works without a display");
    auto* check = app.add_subcommand("check-data", "Check a folder of tables; one line per fault");
    check->add_option("dir", o.checkDir, "Folder of the eight CSV tables (default: the game's)");
    auto* sim =
        app.add_subcommand("sim", "Play headless as a player would, many runs, and write a report to decide from");
    sim->add_option("--hours", o.simHours, "Hours of game time a run plays at most")
        ->required()
        ->check(CLI::PositiveNumber);
    sim->add_option("--policy", o.simPolicy, "greedy, idle, or a policy file (docs/simulator.md)")->required();
    sim->add_option("--out", o.simOut, "Folder for progress.csv, events.csv, summary.md and progress.svg")->required();
    sim->add_option("--runs", o.simRuns, "Runs, with seeds S, S+1, ... (--seed S, default 1)")
        ->check(CLI::Range(1, 100000));
    sim->add_option("--jobs", o.simJobs, "Runs at a time, each on a thread of its own")->check(CLI::Range(1, 256));
    auto* saveCmd = app.add_subcommand("save", "Copy the save to a JSON file and back");
    // A bare "save" is a parse error, so the mode can be set from export or import alone and never
    // falls back to Play.
    saveCmd->require_subcommand(1);
    auto* exportCmd =
        saveCmd->add_subcommand("export", "Write every key of the save, with its kind and value, to FILE");
    exportCmd->add_option("file", o.saveFile, "JSON file to write")->required();
    auto* importCmd = saveCmd->add_subcommand("import", "Check FILE and, when all of it is sound, make it the save");
    importCmd->add_option("file", o.saveFile, "JSON file written by save export")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // --help and --version arrive here as exceptions too; exit() prints the matching text and
        // gives 0 for them, nonzero for real errors.
        return app.exit(e);
    }
    if (run->parsed()) o.mode = AppOptions::Mode::Run;
    if (check->parsed()) o.mode = AppOptions::Mode::CheckData;
    if (sim->parsed()) o.mode = AppOptions::Mode::Sim;
    if (exportCmd->parsed()) o.mode = AppOptions::Mode::SaveExport;
    if (importCmd->parsed()) o.mode = AppOptions::Mode::SaveImport;
    DropUnknownLanguage(o.language);
    // check-data opens no save, so a bad --save does not stop it.
    if (o.mode != AppOptions::Mode::CheckData && !CheckSavePath(save->count() > 0, o)) return 1;

    const std::string assets = AssetLocator::Find(o.assetsDir, AssetLocator::ExecutableDir(argc > 0 ? argv[0] : ""));
    // This mode and the export below run before the test for empty assets: check-data may have
    // been given its own folder, and export reads nothing but the save.
    if (o.mode == AppOptions::Mode::CheckData) return CheckData(o, assets);
    if (o.mode == AppOptions::Mode::SaveExport) return SaveCommand::Export(o);
    if (assets.empty()) {
        std::cerr << "barrage: cannot find the game's assets folder (tables/); use --assets DIR\n";
        return 1;
    }
    if (o.mode == AppOptions::Mode::Run) return RunScript(o, assets);
    if (o.mode == AppOptions::Mode::SaveImport) return SaveCommand::Import(o, assets);
    if (o.mode == AppOptions::Mode::Sim) return SimMode::Run(o, assets);
    // Only window play draws a random seed. Script runs fall back to a fixed one so that they can
    // be repeated, and the simulator is passed the option as it was given.
    if (!o.seed) o.seed = std::random_device{}();
    return WindowMode::Run(o, assets);
}

// Uses the named folder first, then the game's own: assets "/opt/g" gives "/opt/g/tables". Faults
// are this mode's result, so they go to standard output, and the status is 0 only when there are
// none.
int BarrageApp::CheckData(const AppOptions& o, const std::string& assets) {
    const std::string dir = !o.checkDir.empty() ? o.checkDir : assets.empty() ? std::string() : assets + "/tables";
    if (dir.empty()) {
        std::cerr << "barrage: cannot find the game's tables; name a folder: barrage check-data DIR\n";
        return 1;
    }
    const auto faults = DataChecker::CheckFolder(dir);
    for (const auto& f : faults) std::cout << DataChecker::Format(f) << "\n";
    return faults.empty() ? 0 : 1;
}

// Plays a script against null services. Status 1 means the game or the offscreen renderer could
// not be set up, 2 that the script could not be opened; anything else comes from the runner.
int BarrageApp::RunScript(const AppOptions& o, const std::string& assets) {
    engine::Log::SetQuiet(true);  // standard output carries the dumps; errors still reach stderr below
    // This and the audio device are declared before the runtime, which keeps raw pointers to them:
    // locals are destroyed in reverse order, so both outlive the engine.
    platform::NullSystem system;
    // A fixed default instead of the machine's language keeps the output of a script the same
    // everywhere.
    const std::string language = o.language.empty() ? "en" : o.language;
    system.SetLanguage(language);
    platform::NullAudio audio;

    std::vector<std::string> faults;
    // Rotating backups make sense only beside a real file, and a script run without --save stays
    // in memory.
    const bool file = !o.savePath.empty() && o.savePath != ":memory:";
    // Filled by position, so the values must follow the field order of GameRuntime::Config; the
    // last one is backups, and the fields after it keep their defaults.
    GameRuntime::Config config{assets, o.savePath, o.seed.value_or(1), &system, &audio, file};
    auto rt = GameRuntime::Create(config, &faults);
    if (!rt) {
        // A single fault gets the program's name in front; a longer list is printed bare, one
        // fault to a line.
        for (const auto& f : faults) std::cerr << (faults.size() == 1 ? "barrage: " : "") << f << "\n";
        return 1;
    }
    if (!rt->assets().startupNotice.en.empty()) std::cerr << "barrage: " << rt->assets().startupNotice.en << "\n";
    // Set once the store is open; trouble met while opening it is told by the startup notice
    // above.
    rt->store().OnWriteProblem([](const std::string& line) { std::cerr << "barrage: " << line << std::endl; });

    // Screenshots draw with SDL's software renderer offscreen; otherwise nothing is drawn.
    std::unique_ptr<platform::SdlPlatform> offscreen;
    // Stays null without --screenshots. Otherwise it points into offscreen, which must live until
    // the runner is done.
    engine::Renderer* renderer = nullptr;
    if (o.screenshots) {
        std::string error;
        // The same language as the game's, so the font's region and the line breaking match it.
        offscreen = platform::SdlPlatform::Create({true, false, "Barrage", language, false}, &error);
        if (!offscreen) {
            std::cerr << "barrage: --screenshots: " << error << "\n";
            return 1;
        }
        renderer = &offscreen->renderer();
    }
    // Loads the first scene before the runner reads a line, so a script starts with a game already
    // running.
    rt->Start();

    ScriptRunner runner({rt.get(), &system, &audio, renderer, o.screenshots}, std::cout, std::cerr);
    if (o.script == "-") return runner.Run(std::cin, "stdin");
    std::ifstream in(o.script);
    if (!in) {
        std::cerr << "barrage: cannot open script " << o.script << "\n";
        return 2;
    }
    return runner.Run(in, o.script);
}
