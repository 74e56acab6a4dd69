// Starts the game in the page: one tab per game, the game's files downloaded with their progress
// and checked against the build the page belongs to, the offline copy, and the save sheet.
// HAIRBALL_BUILD (written into the page by the build) names the build and its files with their
// sizes and SHA-256 digests.
(function () {
  'use strict';
  var build = HAIRBALL_BUILD;
  var hb = (window.Module = window.Module || {}).hairball = {};
  var words = document.getElementById('words');
  var bar = document.querySelector('#bar > div');
  var cacheName = 'hairball-' + build.id;

  function say(text) {
    document.getElementById('status').style.display = text ? 'block' : 'none';
    words.textContent = text;
  }
  function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }

  // One game per browser: a second tab waits, and starts once the first one is closed.
  function oneTab() {
    if (!navigator.locks) return Promise.resolve();
    var name = 'hairball-game ' + new URL('.', location.href).pathname;
    var held = new Promise(function () {});  // kept for the page's lifetime
    return new Promise(function (granted) {
      navigator.locks.request(name, {ifAvailable: true}, function (lock) {
        if (lock) { granted(); return held; }
        hb.otherTab = true;
        say('游戏已经在另一个标签页中打开了。请回到那个标签页继续玩；关掉它以后，这里会自动开始。');
        navigator.locks.request(name, function () { hb.otherTab = false; granted(); return held; });
        return undefined;
      });
    });
  }

  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return ('0' + b.toString(16)).slice(-2); }).join('');
  }
  // A page the service worker serves gets every file from the one cache the worker checked
  // against this build when it was installed.
  var fromCheckedCache = !!(navigator.serviceWorker && navigator.serviceWorker.controller);

  // Whether the bytes are the build's file of that name (always, where the browser cannot hash).
  // (The page itself has no digest of its own: it is the build's when it names the build.)
  function ofThisBuild(name, bytes) {
    if (!build.files[name].sha256) return Promise.resolve(new TextDecoder().decode(bytes).indexOf(build.id) >= 0);
    if (!window.crypto || !crypto.subtle) return Promise.resolve(true);
    return crypto.subtle.digest('SHA-256', bytes).then(function (d) { return hex(d) === build.files[name].sha256; });
  }

  // The game's files, with the bytes arrived so far shown against their sum.
  function download(names) {
    var total = 0, arrived = 0;
    names.forEach(function (name) { total += build.files[name].size; });
    hb.downloadTotal = total;
    function progress() {
      hb.downloaded = arrived;
      say('正在下载游戏：' + megabytes(arrived) + ' / ' + megabytes(total) + '（' + Math.floor(arrived * 100 / total) + '%）');
      bar.style.width = Math.min(100, arrived * 100 / total) + '%';
    }
    progress();
    return Promise.all(names.map(function (name) {
      return fetch(name + '?build=' + build.id).then(function (response) {
        if (!response.ok) throw new Error(name + ': ' + response.status);
        var reader = response.body.getReader(), parts = [], length = 0;
        function next() {
          return reader.read().then(function (part) {
            if (part.done) return;
            parts.push(part.value);
            length += part.value.length;
            arrived += part.value.length;
            progress();
            return next();
          });
        }
        return next().then(function () {
          var bytes = new Uint8Array(length), at = 0;
          parts.forEach(function (p) { bytes.set(p, at); at += p.length; });
          if (fromCheckedCache) return bytes;
          return ofThisBuild(name, bytes).then(function (same) {
            if (!same) throw new Error('stale ' + name);
            return bytes;
          });
        });
      });
    })).then(function (all) {
      var got = {};
      names.forEach(function (name, i) { got[name] = all[i]; });
      return got;
    });
  }

  var types = {'.js': 'text/javascript', '.wasm': 'application/wasm', '.html': 'text/html; charset=utf-8',
               '.png': 'image/png', '.webmanifest': 'application/manifest+json'};
  function typeOf(name) { return types[name.slice(name.lastIndexOf('.'))] || 'application/octet-stream'; }

  // The offline copy: this build's files in the browser's cache (the ones downloaded just now
  // are put there as they are, the small rest fetched), then the service worker that serves them.
  function keepOffline(got) {
    if (!('serviceWorker' in navigator) || !window.caches) return Promise.resolve();
    return caches.open(cacheName).then(function (cache) {
      return Promise.all(Object.keys(build.files).map(function (name) {
        return cache.match(name).then(function (kept) {
          if (kept) return null;
          if (got[name]) return cache.put(name, new Response(got[name], {headers: {'Content-Type': typeOf(name)}}));
          return fetch(name + '?build=' + build.id).then(function (response) {
            return response.arrayBuffer().then(function (bytes) {
              return ofThisBuild(name, bytes).then(function (same) {
                if (same && response.ok) return cache.put(name, new Response(bytes, {headers: {'Content-Type': typeOf(name)}}));
                return null;
              });
            });
          });
        });
      }));
    }).then(function () {
      return navigator.serviceWorker.register('sw.js');
    }).then(function (registration) {
      // A newer build's worker waits until this page has all its files; then it takes over
      // (this page goes on running from memory) and the next visit starts the newer build.
      // (The browser may have found the newer worker before this page asked: it may be installing
      // or waiting already.)
      function takeOver() { if (registration.waiting) registration.waiting.postMessage('take-over'); }
      function watch(worker) { if (worker) worker.addEventListener('statechange', takeOver); }
      registration.addEventListener('updatefound', function () { watch(registration.installing); });
      takeOver();
      watch(registration.installing);
      // Asked now: the browser's own look for a newer worker at a navigation may come late or not at all.
      if (registration.active) registration.update().catch(function () {});
      hb.offline = true;
    }).catch(function (error) { console.error('hairball: no offline copy', error); });
  }

  function start(got) {
    hb.filesMs = performance.now();  // navigation to every file in hand
    say('');
    Module.canvas = document.getElementById('canvas');
    Module.wasmBinary = got['hairball.wasm'].buffer;
    Module.getPreloadedPackage = function () { return got['hairball.data'].buffer; };
    Module.print = function (text) { console.log(text); };
    Module.printErr = function (text) { console.log(text); };
    Module.setStatus = function () {};
    window.onerror = function () { say('游戏出错停止了，请重新打开页面。'); };
    var script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob([got['hairball.js']], {type: 'text/javascript'}));
    document.body.appendChild(script);
    document.getElementById('saves').style.display = 'block';
  }

  function saveSheet() {
    var sheet = document.getElementById('sheet'), message = document.getElementById('sheet-words');
    var undo = document.getElementById('undo'), file = document.getElementById('import-file');
    function show(open) {
      sheet.style.display = open ? 'block' : 'none';
      undo.style.display = open && hb.undoAvailable && hb.undoAvailable() ? 'block' : 'none';
    }
    document.getElementById('saves').onclick = function () { show(true); };
    document.getElementById('close').onclick = function () { show(false); };
    document.getElementById('export').onclick = function () {
      try {
        var link = document.createElement('a');
        link.href = URL.createObjectURL(new Blob([hb.exportSave()], {type: 'application/octet-stream'}));
        link.download = 'maomaoqiu-' + new Date().toISOString().slice(0, 10) + '.sqlite';
        link.click();
        message.textContent = '存档已导出。';
      } catch (e) {
        message.textContent = '存档没能导出：' + e.message;
      }
    };
    document.getElementById('import').onclick = function () { file.value = ''; file.click(); };
    file.onchange = function () {
      if (!file.files.length) return;
      file.files[0].arrayBuffer().then(function (bytes) {
        return hb.importSave(new Uint8Array(bytes));
      }).then(function (why) {
        message.textContent = why ? '这个文件不是毛毛球的存档，或者已经损坏了；现在的存档没有任何改动。' : '存档已导入，游戏马上重新开始…';
        if (why) console.log('hairball: import refused: ' + why);
      });
    };
    undo.onclick = function () { message.textContent = '正在换回导入前的存档…'; hb.undoImport(); };
  }

  saveSheet();
  oneTab().then(function () {
    return download(['hairball.wasm', 'hairball.data', 'hairball.js']);
  }).then(function (got) {
    start(got);
    hb.loaded = keepOffline(got);
  }).catch(function (error) {
    console.error('hairball:', error);
    if (String(error.message).indexOf('stale') === 0 && !sessionStorage.getItem('hairball-reloaded')) {
      sessionStorage.setItem('hairball-reloaded', '1');  // the server changed builds while the page loaded
      location.reload();
      return;
    }
    say('游戏没能下载完，请检查网络后重新打开页面。');
  });
})();
