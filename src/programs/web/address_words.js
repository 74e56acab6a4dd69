// The test page only: the program's words from the page's address. ?script=TEXT plays that
// session in virtual time (as --script), its files written into /scratch only; seed and clock are
// passed on as the options of the same names (the canvas's size comes from the window).
// store=NAME keeps the session's store as /save/sessions/NAME.sqlite, so that a later load finds
// it: only a plain name. Without it a session plays on a store of its own, dropped at its end.
(function () {
  var query = new URLSearchParams(location.search);
  var words = Module.arguments || [];  // the browser's languages (page_pre.js)
  if (query.has('script')) {
    words.push('--script', '/session.txt');
    Module.preRun = Module.preRun || [];
    Module.preRun.push(function () { FS.writeFile('/session.txt', query.get('script')); });
  }
  ['seed', 'clock'].forEach(function (name) {
    if (query.has(name)) words.push('--' + name, query.get(name));
  });
  var store = query.get('store');
  if (store !== null) {
    if (/^[A-Za-z0-9_-]{1,64}$/.test(store)) words.push('--store', '/save/sessions/' + store + '.sqlite');
    else console.error('hairball: store=' + store + ' is not a plain name; the session keeps no store');
  }
  Module.arguments = words;
})();
