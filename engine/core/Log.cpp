/*
 * Sends a line to two independent outlets: the capture list, with its level prefix, and spdlog,
 * unless quiet.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {
std::vector<std::string>* g_capture = nullptr;
bool g_quiet = false;

void Write(spdlog::level::level_enum level, const char* prefix, std::string_view line) {
    if (g_capture) g_capture->push_back(std::string(prefix).append(line));
    // The line is passed as an argument, not as the format, so braces in it print as they stand.
    if (!g_quiet) spdlog::log(level, "{}", line);
}
}  // namespace

void Log::Info(std::string_view line) { Write(spdlog::level::info, "I ", line); }
void Log::Error(std::string_view line) { Write(spdlog::level::err, "E ", line); }
void Log::Debug(std::string_view line) { Write(spdlog::level::debug, "D ", line); }
bool Log::DebugSeen() { return g_capture || (!g_quiet && spdlog::should_log(spdlog::level::debug)); }
// Only the pointer is kept, so the list must outlive the capture.
void Log::Capture(std::vector<std::string>* lines) { g_capture = lines; }
void Log::SetQuiet(bool quiet) { g_quiet = quiet; }

}  // namespace engine
