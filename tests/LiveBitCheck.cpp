// Every test binary runs with the callback lists' live-bit check on: each pass first
// compares every entry's live bit with its component's isActiveAndEnabled() and aborts
// on a difference, so any play a test drives also checks the bookkeeping that lets a
// frame step over inactive components.
#include <gtest/gtest.h>

#include "engine/core/CallbackList.h"

namespace {

class LiveBitCheck : public ::testing::Environment {
public:
    void SetUp() override { engine::CallbackList::checkLiveBits = true; }
    void TearDown() override { engine::CallbackList::checkLiveBits = false; }
};

const auto* const g_liveBitCheck = ::testing::AddGlobalTestEnvironment(new LiveBitCheck);

}  // namespace
