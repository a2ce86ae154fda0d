// The data folder of the browser build (runs before the game starts).
// - It is /korvanta, kept in the browser's IndexedDB (IDBFS): loaded before the game starts,
//   written back after every file the game replaces, deletes or closes after writing in it,
//   so a save is on disk by the next frame and a reload finds the same profile.
// - Hiding the page (visibilitychange, pagehide) is the app going to the background: the
//   game saves and schedules its reminders, then the folder is written back.
// - One tab at a time: like a second process on one data folder, a second tab of the game
//   is refused (a Web Lock held for the life of the page) and Module.onSecondTab is called.
var korvantaData = '/korvanta';
Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', korvantaData]);
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  FS.mkdir(korvantaData);
  FS.mount(IDBFS, {}, korvantaData);
  addRunDependency('korvanta-data');

  var writing = false, again = false, queued = false, waiting = [];
  function writeBack() {
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) console.warn('korvanta: cannot keep the data folder: ' + error);
      if (again) { again = false; writeBack(); return; }
      if (!queued) waiting.splice(0).forEach(function (done) { done(); });
    });
  }
  // Resolves once every change so far is in IndexedDB.
  Module['korvantaDataWritten'] = function () {
    if (!writing && !queued) return Promise.resolve();
    return new Promise(function (done) { waiting.push(done); });
  };
  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(korvantaData + '/') !== 0 || queued) return;
    queued = true;
    Promise.resolve().then(function () { queued = false; writeBack(); });
  }
  function watchChanges() {
    var rename = FS.rename, unlink = FS.unlink, close = FS.close;
    FS.rename = function (from, to) { rename(from, to); changed(to); };
    FS.unlink = function (path) { unlink(path); changed(path); };
    FS.close = function (stream) {
      var wrote = (stream.flags & 3) !== 0;  // opened for writing
      close(stream);
      if (wrote) changed(stream.path);
    };
  }

  var hidden = false;
  function setHidden(now) {
    if (now === hidden || !Module['calledRun']) return;
    hidden = now;
    Module['_korvanta_web_set_app_paused'](now ? 1 : 0);
    if (now) writeBack();
  }
  document.addEventListener('visibilitychange', function () { setHidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { setHidden(true); });
  window.addEventListener('pageshow', function () { setHidden(document.visibilityState === 'hidden'); });

  function load() {
    FS.syncfs(true, function (error) {
      if (error) console.warn('korvanta: cannot read the data folder: ' + error);
      watchChanges();
      removeRunDependency('korvanta-data');
    });
  }
  if (!navigator.locks) { load(); return; }
  navigator.locks.request('korvanta-data-folder', { ifAvailable: true }, function (lock) {
    if (!lock) {
      if (Module['onSecondTab']) Module['onSecondTab']();
      return;
    }
    load();
    return new Promise(function () {});  // held until the page goes away
  });
}]);
