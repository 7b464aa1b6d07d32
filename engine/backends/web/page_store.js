// The game's data directory (/data) lives in the browser's IndexedDB: it is read in before the
// game starts, and written back by the game (engine/backends/web/store_sync.cpp).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('md-store');
  FS.syncfs(true, function (error) {
    if (error) console.warn('missiondrive: the saved game could not be read: ' + error);
    removeRunDependency('md-store');
  });
});

// One write to IndexedDB at a time: a change asked for during a write is written right after it
// (mdSaving stays true until nothing is left). IDBFS puts a whole sync in one transaction: a tab
// closed in the middle keeps the previous save whole.
Module['mdSaving'] = false;
Module['mdSavePending'] = false;
Module['mdSave'] = function () {
  if (Module['mdSaving']) {
    Module['mdSavePending'] = true;
    return;
  }
  Module['mdSaving'] = true;
  FS.syncfs(false, function (error) {
    Module['mdSaving'] = false;
    if (error) console.warn('missiondrive: the game could not be saved: ' + error);
    if (Module['mdSavePending']) {
      Module['mdSavePending'] = false;
      Module['mdSave']();
    }
  });
};
