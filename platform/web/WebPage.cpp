#include "platform/web/WebPage.h"

#include <emscripten.h>

#include "engine/store/SettingsStore.h"

namespace platform {

namespace {

// Module.barrage is made by web/boot.js; a page without it (a bare test harness) has the
// lock and no persistent storage.
EM_JS(int, PageHoldsSaveLock, (), { return !Module.barrage || Module.barrage.lockHeld ? 1 : 0; });
EM_JS(int, PageTimesHidden, (), { return Module.barrage ? Module.barrage.timesHidden : 0; });
EM_JS(int, PageHasStorage, (), { return Module.barrage && Module.barrage.storage ? 1 : 0; });
EM_JS(void, PageSetRefusedNotice, (const char* text), {
    if (Module.barrage) Module.barrage.refusedNotice = UTF8ToString(text);
});
// True when a copy was started; false while one is under way (the caller tries again later).
EM_JS(int, PageSync, (), {
    if (!Module.barrage || !Module.barrage.storage) return 1;
    return Module.barrage.sync() ? 1 : 0;
});

}  // namespace

void WebPage::Configure(std::string& savePath, bool& claimedElsewhere, bool& storageRefused) {
    claimedElsewhere = !PageHoldsSaveLock();
    storageRefused = !PageHasStorage();
    savePath = storageRefused ? ":memory:" : std::string(kSaveFolder) + "save.db";
}

void WebPage::WatchStore(engine::SettingsStore& store, const std::string& refusedNotice) {
    PageSetRefusedNotice(refusedNotice.c_str());
    store.OnCommit([this](const std::vector<engine::SettingsStore::Entry*>&) { dirty_ = true; });
}

bool WebPage::ReturnedFromAway() {
    const int seen = PageTimesHidden();
    if (seen == awaySeen_) return false;
    awaySeen_ = seen;
    return true;
}

void WebPage::AfterFrame() {
    if (dirty_ && PageSync()) dirty_ = false;
}

}  // namespace platform
