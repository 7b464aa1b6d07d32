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

// One write to IndexedDB at a time; the store asks again when it changed meanwhile. IDBFS puts a
// whole sync in one transaction: a tab closed in the middle keeps the previous save whole.
Module['mdSaving'] = false;
Module['mdSave'] = function (done) {
  Module['mdSaving'] = true;
  FS.syncfs(false, function (error) {
    Module['mdSaving'] = false;
    if (error) console.warn('missiondrive: the game could not be saved: ' + error);
    if (done) done();
  });
};
