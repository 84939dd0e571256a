/*
 * Keeps the latest draw list and a count of presented frames; a screenshot request changes
 * neither.
 */
#include "platform/null/NullRenderer.h"

#include "engine/core/Log.h"

namespace platform {

void NullRenderer::Present(const engine::DrawList& list) {
    ++frameCount_;
    last_ = list;
}

bool NullRenderer::SaveScreenshot(const std::string& path, int /*width*/) {
    engine::Log::Error("cannot save screenshot " + path + ": no renderer (run with --screenshots)");
    return false;
}

}  // namespace platform
