#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
// A capture takes the lines of its own thread: games on other threads (simulator runs)
// neither write into it nor see it.
thread_local std::vector<std::string>* t_capture = nullptr;
bool g_quiet = false;

void Write(spdlog::level::level_enum level, const char* prefix, std::string_view line) {
    if (t_capture) t_capture->push_back(std::string(prefix).append(line));
    if (!g_quiet) spdlog::log(level, "{}", line);
}
}  // namespace

void Log::Info(std::string_view line) { Write(spdlog::level::info, "I ", line); }
void Log::Error(std::string_view line) { Write(spdlog::level::err, "E ", line); }
void Log::Debug(std::string_view line) { Write(spdlog::level::debug, "D ", line); }
bool Log::DebugSeen() { return t_capture || (!g_quiet && spdlog::should_log(spdlog::level::debug)); }
void Log::Capture(std::vector<std::string>* lines) { t_capture = lines; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
