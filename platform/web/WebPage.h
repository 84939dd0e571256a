// The game's ties to the web page around it (the browser build only). The page's script
// (web/boot.js) mounts the save folder from IndexedDB, asks for the save's Web Lock and
// keeps the answers before main runs; this class reads them and persists the store:
// after every frame whose writes committed, one copy to IndexedDB at a time, and when the
// page is hidden (the script does that part, since no frame runs then).
#pragma once

#include <string>

namespace engine {
class SettingsStore;
}

namespace platform {

class WebPage {
public:
    // The save's place in the page's file system (IndexedDB behind it).
    static constexpr const char* kSaveFolder = "/save/";

    // What the page found before the game started: another tab holding the save's lock
    // (claimedElsewhere) or no storage for the page (storageRefused; savePath becomes
    // ":memory:").
    static void Configure(std::string& savePath, bool& claimedElsewhere, bool& storageRefused);

    // Persists the store after its commits; refusedNotice is shown (in the page) when the
    // browser refuses a copy (quota).
    void WatchStore(engine::SettingsStore& store, const std::string& refusedNotice);
    // Between frames: starts a copy to IndexedDB when the store committed since the last one
    // and none is under way.
    void AfterFrame();
    // True once after each time the page was hidden: the frame that follows counts as the
    // first after a pause, however long the page was away (no frames run while hidden).
    bool ReturnedFromAway();

private:
    bool dirty_ = false;
    int awaySeen_ = 0;
};

}  // namespace platform
