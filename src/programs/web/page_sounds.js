// Runs in the page before the game's main: a repeated sound that came as Ogg Vorbis (the stretch
// of a tune, tools/web/page_content.py) is decoded by the browser back into a wave of 16-bit
// samples at its own rate, which PageContent.cpp then repeats, so the game reads a wave as on
// the desktop. A sound the browser cannot decode is logged and left as it came.
(function () {
  var folder = '/data', listing = folder + '/page_repeats.txt';

  function text(bytes, from, to) { return String.fromCharCode.apply(null, bytes.subarray(from, to)); }

  // The sample rate in the identification header, the first packet of the first Ogg page (after
  // the page's 27 bytes and its table of segments); 0 when there is none.
  function vorbisRate(bytes) {
    var packet = 27 + (bytes[26] || 0);
    if (bytes.length < packet + 16 || bytes[packet] !== 1 || text(bytes, packet + 1, packet + 7) !== 'vorbis') return 0;
    return (bytes[packet + 12] | bytes[packet + 13] << 8 | bytes[packet + 14] << 16 | bytes[packet + 15] << 24) >>> 0;
  }

  function wave(audio) {
    var channels = audio.numberOfChannels, frames = audio.length, size = frames * channels * 2;
    var view = new DataView(new ArrayBuffer(44 + size));
    function tag(at, word) { for (var i = 0; i < 4; i++) view.setUint8(at + i, word.charCodeAt(i)); }
    tag(0, 'RIFF'); view.setUint32(4, 36 + size, true); tag(8, 'WAVE');
    tag(12, 'fmt '); view.setUint32(16, 16, true); view.setUint16(20, 1, true); view.setUint16(22, channels, true);
    view.setUint32(24, audio.sampleRate, true); view.setUint32(28, audio.sampleRate * channels * 2, true);
    view.setUint16(32, channels * 2, true); view.setUint16(34, 16, true);
    tag(36, 'data'); view.setUint32(40, size, true);
    for (var c = 0; c < channels; c++) {
      var samples = audio.getChannelData(c);
      for (var i = 0; i < frames; i++) {
        var value = Math.max(-32768, Math.min(32767, Math.round(samples[i] * 32768)));
        view.setInt16(44 + (i * channels + c) * 2, value, true);
      }
    }
    return new Uint8Array(view.buffer);
  }

  function decoded(path) {
    var bytes = FS.readFile(path);
    if (bytes.length < 4 || text(bytes, 0, 4) !== 'OggS') return Promise.resolve();
    var rate = vorbisRate(bytes);
    if (!rate) return Promise.reject(new Error('no Vorbis header'));
    // An offline context at the sound's own rate decodes it without resampling.
    return new OfflineAudioContext(1, 1, rate).decodeAudioData(bytes.slice().buffer).then(function (audio) {
      FS.writeFile(path, wave(audio));
    });
  }

  function decodeAll() {
    var names;
    try {
      names = FS.readFile(listing, {encoding: 'utf8'}).split('\n').map(function (line) { return line.split(' ')[0]; });
    } catch (e) {
      return Promise.resolve();  // no listing: nothing repeats
    }
    return Promise.all(names.filter(Boolean).map(function (name) {
      return Promise.resolve().then(function () {
        if (name[0] === '/' || name.indexOf('..') >= 0) throw new Error('not a path inside the content');
        return decoded(folder + '/' + name);
      }).catch(function (error) {
        console.error('hairball: cannot decode the sound ' + name + ' to repeat it', error);
      });
    }));
  }

  // Once every preRun has run: emscripten calls them last-added first, so the content, which its
  // own preRun unpacks at once (page_loader.js hands it the downloaded package), is not there yet.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    addRunDependency('hairball-sounds');
    Promise.resolve().then(decodeAll).then(function () { removeRunDependency('hairball-sounds'); });
  });
})();
