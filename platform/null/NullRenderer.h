// A renderer that draws nothing: it counts frames and keeps the last draw list, so
// tests and the script driver can look at what a frame would show.
#pragma once

#include <string>

#include "engine/gfx/DrawList.h"

namespace platform {

class NullRenderer : public engine::Renderer {
public:
    void Present(const engine::DrawList& list) override;
    // There are no pixels to save: logs the refusal and returns false.
    bool SaveScreenshot(const std::string& path, int width = 0) override;

    long long frameCount() const { return frameCount_; }
    const engine::DrawList& lastFrame() const { return last_; }

private:
    long long frameCount_ = 0;
    engine::DrawList last_;
};

}  // namespace platform
