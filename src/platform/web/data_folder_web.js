// The data folder of the browser build (runs before the game starts).
// - It is /korvanta, kept in the browser's IndexedDB (IDBFS): loaded before the game starts,
//   written back after every file the game replaces, deletes or closes after writing in it,
//   so a save is on disk by the next frame and a reload finds the same profile. The page
//   asks the browser to keep its storage (navigator.storage.persist).
// - Hiding the page (visibilitychange, pagehide) is the app going to the background: the
//   game saves and schedules its reminders, then the folder is written back. IndexedDB
//   writes finish after the page is gone, if at all, so the files not yet written back go
//   into a journal in localStorage first, which is written at once; the next start takes
//   from it every file newer than IndexedDB's copy.
// - One tab at a time: like a second process on one data folder, a second tab of the game
//   is refused and Module.onSecondTab is called. The folder is held by a Web Lock for the
//   life of the page; where there are no Web Locks (an older browser, a page not served
//   over HTTPS), a tab asks on a BroadcastChannel whether another one holds it.
var korvantaData = '/korvanta';
Module['arguments'] = (Module['arguments'] || []).concat(['--data-dir', korvantaData]);
Module['preRun'] = [].concat(Module['preRun'] || [], [function () {
  FS.mkdir(korvantaData);
  FS.mount(IDBFS, {}, korvantaData);
  addRunDependency('korvanta-data');

  var journalKey = 'korvanta-journal';
  // The paths changed since IndexedDB last took them: not yet handed to it, and being written.
  var unwritten = {}, writingNow = {};
  var writing = false, again = false, queued = false, waiting = [];
  function writeBack() {
    if (writing) { again = true; return; }
    writing = true;
    Object.assign(writingNow, unwritten);
    unwritten = {};
    FS.syncfs(false, function (error) {
      writing = false;
      if (error) {
        console.warn('korvanta: cannot keep the data folder: ' + error);
        Object.assign(unwritten, writingNow);
      }
      writingNow = {};
      if (again) { again = false; writeBack(); return; }
      if (queued) return;
      if (Object.keys(unwritten).length === 0) forgetJournal();
      waiting.splice(0).forEach(function (done) { done(); });
    });
  }
  // Resolves once every change so far is in IndexedDB.
  Module['korvantaDataWritten'] = function () {
    if (!writing && !queued) return Promise.resolve();
    return new Promise(function (done) { waiting.push(done); });
  };
  function changed(path) {
    if (typeof path !== 'string' || path.indexOf(korvantaData + '/') !== 0) return;
    unwritten[path] = true;
    if (queued) return;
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

  // The journal: { path: { time, data } } for every file IndexedDB may not have yet; data is
  // the file's bytes in Base64, or null for a file that is gone.
  function modified(path) {
    try { return FS.stat(path).mtime.getTime(); } catch (e) { return null; }
  }
  function toBase64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var chars = atob(text), bytes = new Uint8Array(chars.length);
    for (var i = 0; i < chars.length; i++) bytes[i] = chars.charCodeAt(i);
    return bytes;
  }
  function writeJournal() {
    var paths = Object.keys(Object.assign({}, writingNow, unwritten));
    if (paths.length === 0) return;
    var journal = {};
    paths.forEach(function (path) {
      var time = modified(path);
      journal[path] = time === null ? { time: Date.now(), data: null } : { time: time, data: toBase64(FS.readFile(path)) };
    });
    try {
      localStorage.setItem(journalKey, JSON.stringify(journal));
    } catch (error) {
      console.warn('korvanta: cannot keep the last save in localStorage: ' + error);
    }
  }
  function forgetJournal() {
    try { localStorage.removeItem(journalKey); } catch (e) {}
  }
  // Takes from the journal what is newer than IndexedDB's copy; true when it took anything.
  function readJournal() {
    var journal = null;
    try { journal = JSON.parse(localStorage.getItem(journalKey) || 'null'); } catch (e) {}
    if (!journal || typeof journal !== 'object') return false;
    var took = false;
    Object.keys(journal).forEach(function (path) {
      var entry = journal[path], kept = modified(path);
      if (path.indexOf(korvantaData + '/') !== 0 || !entry || typeof entry.time !== 'number') return;
      if (kept !== null && kept >= entry.time) return;
      try {
        if (entry.data === null) {
          if (kept !== null) FS.unlink(path);
        } else {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, fromBase64(entry.data));
          FS.utime(path, entry.time, entry.time);
        }
        unwritten[path] = true;
        took = true;
      } catch (error) {
        console.warn('korvanta: cannot take ' + path + ' from the journal: ' + error);
      }
    });
    return took;
  }

  var hidden = false;
  function setHidden(now) {
    if (now === hidden || !Module['calledRun']) return;
    hidden = now;
    Module['_korvanta_web_set_app_paused'](now ? 1 : 0);
    if (!now) return;
    writeJournal();
    writeBack();
  }
  document.addEventListener('visibilitychange', function () { setHidden(document.visibilityState === 'hidden'); });
  window.addEventListener('pagehide', function () { setHidden(true); });
  window.addEventListener('pageshow', function () { setHidden(document.visibilityState === 'hidden'); });

  function load() {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    FS.syncfs(true, function (error) {
      if (error) console.warn('korvanta: cannot read the data folder: ' + error);
      var took = readJournal();
      watchChanges();
      if (took) writeBack();
      removeRunDependency('korvanta-data');
    });
  }
  function refuse() {
    if (Module['onSecondTab']) Module['onSecondTab']();
  }
  if (navigator.locks) {
    navigator.locks.request('korvanta-data-folder', { ifAvailable: true }, function (lock) {
      if (!lock) { refuse(); return; }
      load();
      return new Promise(function () {});  // held until the page goes away
    });
  } else {
    askOtherTabs();
  }

  // Without Web Locks: a new tab asks who holds the folder and waits a moment for an answer.
  // The holder answers, and of two tabs asking at once the one that asked first does.
  function askOtherTabs() {
    if (typeof BroadcastChannel === 'undefined') { load(); return; }
    var channel = new BroadcastChannel('korvanta-data-folder');
    var me = { time: performance.timeOrigin + performance.now(), id: Math.random() };
    var state = 'asking';
    channel.onmessage = function (event) {
      var message = event.data || {};
      if (message.kind === 'who') {
        var first = state === 'asking' && (me.time < message.time || (me.time === message.time && me.id < message.id));
        if (state === 'holding' || first) channel.postMessage({ kind: 'here' });
      } else if (message.kind === 'here' && state === 'asking') {
        state = 'refused';
        channel.close();
        refuse();
      }
    };
    channel.postMessage({ kind: 'who', time: me.time, id: me.id });
    setTimeout(function () {
      if (state !== 'asking') return;
      state = 'holding';
      load();
    }, 300);
  }
}]);
