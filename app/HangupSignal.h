// SIGHUP (the terminal or the session that started the game closing) ends the window as
// SIGTERM and SIGINT do, which SDL turns into a quit: the window closes its save and takes its
// exit backup instead of dying with status 129.
#pragma once

class HangupSignal {
public:
    // Once the platform is up (SDL sets its own handlers for SIGTERM and SIGINT when it starts).
    static void Install();
    static bool Received();
};
