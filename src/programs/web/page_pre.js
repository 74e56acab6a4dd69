// Runs in the page before the game's main: the persistent folder, the save as a file, and the
// figures the page shows its visitor and the browser test.
Module.hairball = Module.hairball || {};
(function () {
  var hb = Module.hairball;
  var storeFolder = '/save/hairball', pending = '/save/pending', undoFolder = '/save/undo';

  // Copies the persistent folder to IndexedDB; a call during a copy asks for one more after it.
  // The first copy also asks the browser to keep the folder when it runs short of space.
  hb.flushesDone = 0;
  hb.flushErrors = 0;
  hb.flushing = false;
  var again = false;
  hb.flush = function () {
    if (hb.flushing) { again = true; return; }
    if (hb.persisted === undefined && navigator.storage && navigator.storage.persist) {
      hb.persisted = null;
      navigator.storage.persist().then(function (kept) { hb.persisted = kept; });
    }
    hb.flushing = true;
    FS.syncfs(false, function (error) {
      if (error) { hb.flushErrors++; console.error('hairball: the game could not be saved in the browser', error); }
      else hb.flushesDone++;
      hb.flushing = false;
      if (again) { again = false; hb.flush(); }
      else if (hb.flushed) hb.flushed();
    });
  };
  // Resolves once every copy asked for so far has reached IndexedDB.
  function flushed() {
    return new Promise(function (done) {
      hb.flushed = function () { hb.flushed = null; done(); };
      hb.flush();
    });
  }

  function withText(text, call) {
    var bytes = lengthBytesUTF8(text) + 1, pointer = _malloc(bytes);
    stringToUTF8(text, pointer, bytes);
    var answer = UTF8ToString(call(pointer));
    _free(pointer);
    return answer;
  }
  hb.dumpState = function () { return UTF8ToString(Module._hb_dump_state()); };
  // [x, y] in design points of the first shown node of that name, or null.
  hb.nodeCentre = function (name) {
    var found = withText(name, Module._hb_node_centre);
    return found ? found.split(' ').map(Number) : null;
  };

  function exists(path) { try { FS.stat(path); return true; } catch (e) { return false; } }
  function files(folder) { return exists(folder) ? FS.readdir(folder).filter(function (n) { return n[0] !== '.'; }) : []; }
  function emptied(folder) {
    if (!exists(folder)) FS.mkdir(folder);
    files(folder).forEach(function (name) { FS.unlink(folder + '/' + name); });
  }
  function moveAll(from, to) {
    files(from).forEach(function (name) { FS.rename(from + '/' + name, to + '/' + name); });
  }

  // The save as one store file (Uint8Array); throws with the reason when it cannot be made.
  hb.exportSave = function () {
    var path = '/export.sqlite';
    var why = withText(path, Module._hb_export_save);
    if (why) throw new Error(why);
    var bytes = FS.readFile(path);
    FS.unlink(path);
    return bytes;
  };
  hb.undoAvailable = function () { return files(undoFolder).length > 0; };
  // Puts a player's file in place of the save: checked now with the start's loaders, switched at
  // the next start before the game opens its store (the current save kept for one undo). Resolves
  // with '' when the page is about to start again on it, else with why the file was refused.
  hb.importSave = function (bytes) {
    var path = '/import.sqlite';
    FS.writeFile(path, bytes);
    var why = withText(path, Module._hb_check_save);
    FS.unlink(path);
    if (why) return Promise.resolve(why);
    return restartWith(function () { FS.writeFile(pending + '/import.sqlite', bytes); });
  };
  hb.undoImport = function () {
    return restartWith(function () { FS.writeFile(pending + '/undo', ''); });
  };
  // The game saves (as when the page is hidden), the switch is written down, and the page starts again.
  function restartWith(writeSwitch) {
    Module._hb_page_hidden();
    return flushed().then(function () {
      emptied(pending);
      writeSwitch();
      return flushed();
    }).then(function () {
      hb.restarting = true;
      location.reload();
      return '';
    });
  }
  // A switch written down by the last visit, made before the store is opened.
  function switchStore() {
    if (!exists(pending)) return;
    if (!exists(storeFolder)) FS.mkdir(storeFolder);
    if (exists(pending + '/import.sqlite')) {
      emptied(undoFolder);
      moveAll(storeFolder, undoFolder);
      FS.rename(pending + '/import.sqlite', storeFolder + '/store.sqlite');
      hb.switched = 'import';
    } else if (exists(pending + '/undo') && files(undoFolder).length) {
      emptied(storeFolder);
      moveAll(undoFolder, storeFolder);
      hb.switched = 'undo';
    }
    emptied(pending);
    FS.rmdir(pending);
  }

  // The first start follows the browser's languages (navigator.languages, most preferred first):
  // the one word a player's page gives the program.
  var tags = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language];
  tags = Array.prototype.filter.call(tags, function (tag) { return /^[A-Za-z0-9_-]{1,35}$/.test(tag || ''); });
  Module.arguments = tags.length ? ['--languages', tags.join(',')] : [];

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mkdir('/scratch');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('hairball-save');
    FS.syncfs(true, function (error) {
      if (error) console.error('hairball: the saved game could not be read', error);
      try { switchStore(); } catch (e) { console.error('hairball: the switch of saves failed', e); }
      removeRunDependency('hairball-save');
    });
  });
})();
