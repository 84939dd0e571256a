// Runs the real barrage binary the way CI and players do, and reads its output.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace scenario {

namespace fs = std::filesystem;

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<nlohmann::json> dumps;  // every stdout line that is a JSON object
};

inline std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh temporary folder per test, removed at the end.
struct TempDir {
    TempDir() {
        path = fs::temp_directory_path() /
               ("barrage-scenario-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    static int& counter() {
        static int c = 0;
        return c;
    }
    fs::path path;
};

inline std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Runs `barrage <args>`; with a script, `barrage run SCRIPT <args>`; prefix goes before the
// binary (`setpriv ...` to run it with fewer rights).
inline Result Barrage(const TempDir& dir, const std::string& args, const std::string* script = nullptr,
                      const std::string& prefix = "") {
    std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + prefix + Quote(BARRAGE_BINARY);
    if (script) {
        const fs::path s = dir.path / "script.txt";
        std::ofstream(s) << *script;
        cmd += " run " + Quote(s.string());
    }
    const fs::path out = dir.path / "stdout.txt", err = dir.path / "stderr.txt";
    cmd += " " + args + " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    Result r;
    const int status = std::system(cmd.c_str());
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '{') r.dumps.push_back(nlohmann::json::parse(line));
    return r;
}

inline Result Script(const TempDir& dir, const std::string& script, const std::string& args = "") {
    return Barrage(dir, args, &script);
}

}  // namespace scenario
