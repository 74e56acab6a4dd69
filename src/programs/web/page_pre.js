// Runs in the page before the game's main: the persistent folder and the program's words from
// the address.
Module.hairball = Module.hairball || {};
(function () {
  var hb = Module.hairball;
  var query = new URLSearchParams(location.search);

  // Copies the persistent folder to IndexedDB; a call during a copy asks for one more after it.
  hb.flushesDone = 0;
  hb.flushErrors = 0;
  hb.flushing = false;
  var again = false;
  hb.flush = function () {
    if (hb.flushing) { again = true; return; }
    hb.flushing = true;
    FS.syncfs(false, function (error) {
      if (error) { hb.flushErrors++; console.error('hairball: the game could not be saved in the browser', error); }
      else hb.flushesDone++;
      hb.flushing = false;
      if (again) { again = false; hb.flush(); }
    });
  };
  hb.dumpState = function () { return UTF8ToString(Module._hb_dump_state()); };
  // [x, y] in design points of the first shown node of that name, or null.
  hb.nodeCentre = function (name) {
    var bytes = lengthBytesUTF8(name) + 1, text = _malloc(bytes);
    stringToUTF8(name, text, bytes);
    var found = UTF8ToString(Module._hb_node_centre(text));
    _free(text);
    return found ? found.split(' ').map(Number) : null;
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir('/save');
    FS.mount(IDBFS, {}, '/save');
    addRunDependency('hairball-save');
    FS.syncfs(true, function (error) {
      if (error) console.error('hairball: the saved game could not be read', error);
      removeRunDependency('hairball-save');
    });
    if (query.has('script')) FS.writeFile('/session.txt', query.get('script'));
  });

  // ?script=TEXT plays that session in virtual time (as --script); seed and clock are passed on
  // as the options of the same names (the canvas's size comes from the window). store=NAME keeps
  // the session's store as /save/sessions/NAME.sqlite, so that a later load finds it: only a
  // plain name, so that no address can reach the player's own game.
  var words = [];
  if (query.has('script')) words.push('--script', '/session.txt');
  ['seed', 'clock'].forEach(function (name) {
    if (query.has(name)) words.push('--' + name, query.get(name));
  });
  // The first start follows the browser's languages (navigator.languages, most preferred first).
  var tags = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language];
  tags = Array.prototype.filter.call(tags, function (tag) { return /^[A-Za-z0-9_-]{1,35}$/.test(tag || ''); });
  if (tags.length) words.push('--languages', tags.join(','));
  var store = query.get('store');
  if (store !== null) {
    if (/^[A-Za-z0-9_-]{1,64}$/.test(store)) words.push('--store', '/save/sessions/' + store + '.sqlite');
    else console.error('hairball: store=' + store + ' is not a plain name; the session keeps no store');
  }
  Module.arguments = words;
})();
