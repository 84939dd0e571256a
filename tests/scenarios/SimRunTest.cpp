// A run handed art and sound made beforehand (as every run of `barrage sim` is) plays
// exactly as a run that makes its own: nothing the game reads may be missing from, or
// different in, what SimRun::MakeArt makes.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sim/SimRun.h"
#include "engine/core/Log.h"
#include "engine/gfx/Resources.h"

namespace {

// Everything a run wrote down but its timings.
std::string Played(const SimRunConfig& config) {
    SimRunResult result;
    std::string error;
    EXPECT_TRUE(SimRun::Play(config, result, error)) << error;
    std::ostringstream out;
    for (const SimSample& s : result.samples) {
        s.Write(out);
        out << '\n';
    }
    for (const SimEvent& e : result.events) {
        e.Write(out);
        out << '\n';
    }
    return out.str();
}

}  // namespace

TEST(SimRun, SharedArtPlaysAsArtMadeInTheRun) {
    engine::Log::SetQuiet(true);
    SimRunConfig config;
    config.assetsDir = BARRAGE_ASSETS;
    config.policy = SimPolicy::Greedy();
    config.hours = 2.0 / 60;
    config.seed = 4;
    const std::string own = Played(config);
    EXPECT_NE(own.find("purchase"), std::string::npos);

    engine::Resources art;
    SimRun::MakeArt(art);
    config.art = &art;
    EXPECT_EQ(Played(config), own);
    EXPECT_EQ(Played(config), own) << "a second run on the same art";
}
