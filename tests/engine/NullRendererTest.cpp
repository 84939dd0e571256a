/*
 * Checks that the renderer without a screen counts frames, keeps only the latest draw list, and
 * answers a screenshot request with false and one log line naming the path.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "platform/null/NullRenderer.h"

namespace {

TEST(NullRenderer, KeepsTheLastFrameAndRefusesScreenshots) {
    platform::NullRenderer r;
    engine::DrawList a, b;
    a.items.resize(3);
    b.items.resize(1);
    b.items[0].kind = engine::DrawItem::Kind::Text;
    b.items[0].text.text = "Off";
    r.Present(a);
    r.Present(b);
    EXPECT_EQ(r.frameCount(), 2);
    ASSERT_EQ(r.lastFrame().items.size(), 1u);
    EXPECT_EQ(r.lastFrame().items[0].text.text, "Off");

    std::vector<std::string> lines;
    engine::Log::SetQuiet(true);
    engine::Log::Capture(&lines);
    EXPECT_FALSE(r.SaveScreenshot("/tmp/x.png"));
    // The log holds a pointer to lines, so it is detached before the vector goes away.
    engine::Log::Capture(nullptr);
    engine::Log::SetQuiet(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("/tmp/x.png"), std::string::npos);
}

}  // namespace
