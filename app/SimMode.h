// `barrage sim`: plays the whole game headless at a fixed 1/60 s frame with the null
// backend, as a player would, and writes its progression.
//
// Both policies first tap the title away (starting the game is not a choice). Then:
//   greedy  once a second opens the shop, buys the cheapest affordable level of tank,
//           critical hit or invader by pressing their buy buttons (until nothing more is
//           affordable), dismisses the upgrade pop-ups, closes the shop; and taps every
//           box on the field as it flies;
//   idle    does nothing more: the tank fires by itself, boxes collect themselves.
// Output in DIR: progression.csv (one row a minute of game time, minute 0 included) and
// tank_level.svg (a line chart of the tank level over the minutes).
#pragma once

#include <string>

#include "app/AppOptions.h"

class SimMode {
public:
    static int Run(const AppOptions& options, const std::string& assetsDir);
};
