// One player-visible text in the game's three languages (Korean, Japanese, English).
#pragma once

#include <string>

struct Tri {
    std::string kr;
    std::string jp;
    std::string en;
};
