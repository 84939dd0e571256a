// How the simulated ad networks of one game behave: headless games (tests, scripts) see a
// video only when told; the window and the simulator give videos as a phone would. The app
// sets it per game (GameRuntime::Config::ads), and the scene set-up hands it to each
// service's network.
#pragma once

struct AdNetworkDefaults {
    bool fill = false;       // a video to give from the start
    float loadDelay = 0;     // seconds from a load request until the video is loaded
    float videoSeconds = 5;  // length of a video on the overlay
};
