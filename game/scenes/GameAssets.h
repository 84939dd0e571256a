// What the app hands the scene set-up: the eight table texts, keyed by table class name
// ("TankTable", ...), and a notice for the player to see when the game scene opens
// (for example that a broken save was moved aside), and the notice for a save that stops
// accepting writes during play, and how the game's simulated ad networks behave.
#pragma once

#include <map>
#include <string>

#include "engine/util/TextAsset.h"
#include "game/ads/AdNetworkDefaults.h"
#include "game/scenes/Tri.h"

struct GameAssets {
    std::map<std::string, engine::TextAsset> tables;
    Tri startupNotice;        // empty (en == "") when there is none
    Tri writesRefusedNotice;  // shown once when the save refuses a write during play
    AdNetworkDefaults ads{};
};
