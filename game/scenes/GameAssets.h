// What the app hands the scene set-up: the eight table texts, keyed by table class name
// ("TankTable", ...), and a notice for the player to see when the game scene opens
// (for example that a broken save was moved aside); empty when there is none.
#pragma once

#include <map>
#include <string>

#include "engine/util/TextAsset.h"

struct GameAssets {
    std::map<std::string, engine::TextAsset> tables;
    std::string startupNotice;
};
