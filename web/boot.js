// Barrage's page around the game: the save's folder in IndexedDB, the save's lock across
// tabs, sound and game time stopped while the page is hidden, the offline copy.
// Runs before barrage.js, which finds its settings in `Module`.
'use strict';

(function () {
  const SAVE_FOLDER = '/save';
  const LOCK_NAME = 'barrage-save';
  const canvas = document.getElementById('canvas');

  // What the game reads (platform/web/WebPage.cpp) and how it asks for a copy to IndexedDB.
  const page = {
    lockHeld: true,      // no Web Locks API: nothing to tell tabs apart by
    storage: false,      // the save folder is backed by IndexedDB
    timesHidden: 0,
    syncing: false,
    again: false,
    syncs: 0,            // finished copies, for the tests
    readyAt: 0,
    refusedNotice: '',
    sync: requestSync,
  };

  // One copy at a time: IDBFS writes every changed file of the folder in one IndexedDB
  // transaction; a request during a copy runs once that copy ends.
  function requestSync() {
    if (!page.storage || !page.lockHeld) return true;
    if (page.syncing) {
      page.again = true;
      return true;
    }
    page.syncing = true;
    FS.syncfs(false, function (err) {
      page.syncing = false;
      page.syncs++;
      if (err) showNotice(page.refusedNotice || 'The game cannot save right now.');
      if (page.again) {
        page.again = false;
        requestSync();
      }
    });
    return true;
  }

  function showNotice(text) {
    const box = document.getElementById('notice');
    box.textContent = text;
    box.style.display = 'block';
    clearTimeout(showNotice.timer);
    showNotice.timer = setTimeout(function () { box.style.display = 'none'; }, 6000);
  }

  // Held for the page's whole life; a second tab is told no at once (ifAvailable).
  function takeLock() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise(function (resolve) {
      navigator.locks.request(LOCK_NAME, { ifAvailable: true }, function (lock) {
        page.lockHeld = !!lock;
        resolve();
        if (lock) return new Promise(function () {});
      }).catch(function () { resolve(); });
    });
  }

  // Private modes and full disks refuse IndexedDB: the game then plays in memory and says so.
  function mountSave() {
    return new Promise(function (resolve) {
      // Without IndexedDB at all, IDBFS would stop the whole program at its first use.
      if (!window.indexedDB) {
        resolve();
        return;
      }
      try {
        FS.mkdir(SAVE_FOLDER);
        FS.mount(IDBFS, {}, SAVE_FOLDER);
      } catch (e) {
        resolve();
        return;
      }
      FS.syncfs(true, function (err) {
        page.storage = !err;
        if (err) console.warn('barrage: no storage for the save:', err);
        resolve();
      });
    });
  }

  function setUpSave() {
    Module.addRunDependency('barrage-save');
    takeLock().then(function () { return page.lockHeld ? mountSave() : null; }).then(function () {
      if (page.storage && navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
      Module.removeRunDependency('barrage-save');
    });
  }

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  // Hidden: no frames run, so the page stops the sound and copies the save itself; the game
  // counts the first frame back as the first after a pause.
  let soundWasRunning = false;
  function away() {
    page.timesHidden++;
    const ctx = audioContext();
    soundWasRunning = !!ctx && ctx.state === 'running';
    if (ctx && soundWasRunning) ctx.suspend();
    requestSync();
  }
  function back() {
    const ctx = audioContext();
    if (ctx && soundWasRunning) ctx.resume();
  }
  document.addEventListener('visibilitychange', function () { document.hidden ? away() : back(); });
  window.addEventListener('pagehide', function () { if (!document.hidden) away(); });
  window.addEventListener('pageshow', function (e) { if (e.persisted) back(); });

  window.Module = {
    canvas: canvas,
    barrage: page,
    preRun: [setUpSave],
    onRuntimeInitialized: function () {
      page.readyAt = performance.now();  // code compiled and files loaded (scripts/web-measure)
      document.getElementById('loading').remove();
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js').catch(function () {}); });
  }
})();
