// The page's own words in the player's language, chosen from the browser's languages as the
// game's first start chooses (the first of Japanese, English or Chinese named, Chinese when none
// is): the title, the manifest an installed app is named by, and the loader's messages.
// Runs in the head, before the browser reads the manifest.
var HAIRBALL_WORDS = (function () {
  'use strict';
  var words = {
    'zh-Hans': {manifest: 'hairball.webmanifest', title: '毛毛球猫咪小屋', loading: '正在载入…',
                downloading: '正在下载游戏：', otherTab: '游戏已经在另一个标签页中打开了。请回到那个标签页继续玩；关掉它以后，这里会自动开始。',
                failed: '游戏没能下载完，请检查网络后重新打开页面。', stopped: '游戏出错停止了，请重新打开页面。'},
    en: {manifest: 'hairball.en.webmanifest', title: 'Hairball', loading: 'Loading…',
         downloading: 'Downloading the game: ', otherTab: 'The game is open in another tab. Play on there; once you close it, the game starts here.',
         failed: 'The game could not be downloaded. Check the network and open the page again.',
         stopped: 'The game stopped on an error. Please open the page again.'},
    ja: {manifest: 'hairball.ja.webmanifest', title: 'けだまねこハウス', loading: '読み込み中…',
         downloading: 'ゲームをダウンロード中：', otherTab: 'ゲームはほかのタブで開いています。そちらで遊んでください。閉じると、ここで始まります。',
         failed: 'ゲームをダウンロードできませんでした。ネットワークを確かめて、ページを開き直してください。',
         stopped: 'エラーでゲームが止まりました。ページを開き直してください。'}
  };
  var tags = (navigator.languages && navigator.languages.length) ? navigator.languages : [navigator.language];
  var chosen = 'zh-Hans';
  for (var i = 0; i < tags.length; ++i) {
    var primary = String(tags[i] || '').split(/[-_.@]/)[0].toLowerCase();
    if (primary === 'ja' || primary === 'en') { chosen = primary; break; }
    if (primary === 'zh') break;
  }
  var chosenWords = words[chosen];
  chosenWords.lang = chosen;
  document.documentElement.lang = chosen;
  document.title = chosenWords.title;
  document.querySelector('link[rel="manifest"]').href = chosenWords.manifest;
  return chosenWords;
})();
