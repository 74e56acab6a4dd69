"""The game's languages and the words of its layouts and pictures in each of them.

The layouts and pictures are written once, in Simplified Chinese; `tr` gives the words of the
language being generated (`generating`), so each language folder gets its own files. A Chinese
text with no English or Japanese here stops the build: a new or changed word must be given in
every language.
"""

import contextlib

LANGUAGES = ("ja", "en", "zh-Hans")
CHINESE = "zh-Hans"

_current = [CHINESE]


def lang():
    """The language being generated."""
    return _current[-1]


@contextlib.contextmanager
def generating(language):
    _current.append(language)
    try:
        yield
    finally:
        _current.pop()


def in_language(path, language=None):
    """A picture that carries words, in the language's folder: "a/b/c.png" -> "a/b/<lang>/c.png"."""
    folder, _, name = path.rpartition("/")
    return f"{folder}/{language or lang()}/{name}"


def tr(chinese):
    """The words of `chinese` in the language being generated."""
    if lang() == CHINESE:
        return chinese
    if chinese not in WORDS:
        raise KeyError(f"no English and Japanese for {chinese!r} (tools/content/languages.py)")
    en, ja = WORDS[chinese]
    return en if lang() == "en" else ja


def pick(**texts):
    """One of the given values by language: pick(zh=..., en=..., ja=...); zh stands for zh-Hans."""
    key = "zh" if lang() == CHINESE else lang()
    return texts[key]


# Chinese -> (English, Japanese)
WORDS = {
    # the room and its tabs
    "房间": ("Room", "へや"),
    "猫咪": ("Cats", "ねこ"),
    "小物": ("Goodies", "グッズ"),
    "菜单": ("Menu", "メニュー"),
    "新!": ("New!", "New!"),
    "在房间": ("In room", "おへや"),
    "制作中": ("Making", "制作中"),
    "点我加速！": ("Tap to boost!", "タップで加速！"),
    "加速": ("Boost", "加速"),
    "分享给朋友": ("Share it!", "シェアしよう"),
    "分享": ("Share", "シェア"),
    # the game menu's tiles
    "声音通知": ("Sound", "サウンド"),
    "语言": ("Language", "言語"),
    "奖励商店": ("Reward Shop", "ごほうび"),
    "游戏记录": ("Records", "きろく"),
    "猫咪日记": ("Cat Diary", "ねこ日記"),
    "玩法说明": ("How to Play", "あそびかた"),
    "房间布置": ("Decorate", "もようがえ"),
    "鸣谢": ("Credits", "クレジット"),
    # row buttons and the cat and goods panels
    "升级": ("Level up", "レベルUP"),
    "迎接": ("Adopt", "おむかえ"),
    "制作": ("Make", "つくる"),
    "猫咪们": ("Cats", "ねこたち"),
    "看心情": ("Moods", "きもち"),
    "看数值": ("Stats", "数値"),
    "看介绍": ("About", "せつめい"),
    "看效果": ("Effects", "効果"),
    "等级": ("Lv.", "Lv."),
    "升级需要": ("Next", "次Lv"),
    "每次摸摸": ("Per pet", "1回なでる"),
    "每30秒自动": ("Per 30 s", "30秒ごと"),
    "已做": ("Made", "所持"),
    "已满级": ("Top level", "最大レベル"),
    "已做满": ("All made", "コンプリート"),
    "还要": ("Wait", "あと"),
    "秒": ("s", "秒"),
    "？？？": ("???", "？？？"),
    # the settings and the language chooser
    "声音与通知": ("Sound & Alerts", "サウンドと通知"),
    "音乐": ("Music", "BGM"),
    "音效": ("Sounds", "効果音"),
    "通知": ("Alerts", "通知"),
    "开": ("On", "ON"),
    "关": ("Off", "OFF"),
    "日本語": ("日本語", "日本語"),
    "English": ("English", "English"),
    "简体中文": ("简体中文", "简体中文"),
    "要切换语言并重新开始吗？": ("Switch the language and restart the game?", "言語を切りかえて、ゲームを再起動しますか？"),
    "好的": ("OK", "OK"),
    "取消": ("Cancel", "キャンセル"),
    # popups
    "喜欢和猫咪们一起玩吗？\n给我们打个分，猫咪会很开心的！": (
        "Enjoying time with the cats?\nA rating would make them purr!",
        "ねこたちとの時間、楽しんでる？\n評価してくれると、ねこが喜ぶよ！"),
    "去评分": ("Rate us", "評価する"),
    "下次再说": ("Later", "あとで"),
    "不用了": ("No thanks", "いいえ"),
    "新的小物做好啦！": ("A new goodie is ready!", "新しいグッズができた！"),
    "已经摆进房间里了，快去看看吧～": ("It's in the room now. Go take a look!", "おへやに置いたよ。見に行こう！"),
    "小提示": ("Tip", "ヒント"),
    "日记新增了一页！": ("A new diary page!", "日記が1ページふえた！"),
    # the records
    "开始的日子": ("First day", "はじめた日"),
    "年": ("", "年"),
    "月": ("/", "月"),
    "日": ("/", "日"),
    "和猫咪一起度过了": ("Days together", "ねこと過ごして"),
    "天": ("", "日"),
    "迎接过的猫咪": ("Cats adopted", "おむかえしたねこ"),
    "打开的日记": ("Diary pages", "ひらいた日記"),
    "摸摸猫咪的次数": ("Times petted", "なでた回数"),
    "摸出来的毛毛球": ("From petting", "なでて出たけだま"),
    "收集的毛毛球总数": ("All gathered", "集めたけだま合計"),
    "一次拥有的": ("Most held", "一度に持った"),
    "最多毛毛球": ("at once", "最多のけだま"),
    "每次摸摸的": ("Hairballs", "1回なでると"),
    "毛毛球数": ("per pet", "出るけだま"),
    "掉落的毛毛球": ("on their own", "落ちるけだま"),
    # rearranging
    "墙纸": ("Wall", "かべ"),
    "窗户": ("Window", "まど"),
    "墙上": ("On wall", "かべ上"),
    "架子": ("Shelf", "たな"),
    "左后": ("Back L", "左おく"),
    "右后": ("Back R", "右おく"),
    "左边": ("Left", "左"),
    "右边": ("Right", "右"),
    "前1": ("Front 1", "手前1"),
    "前2": ("Front 2", "手前2"),
    "前3": ("Front 3", "手前3"),
    "前4": ("Front 4", "手前4"),
    "完成": ("Done", "完了"),
    # the reward module's pictures
    "关闭": ("Close", "とじる"),
    "看广告": ("Watch ad", "広告を見る"),
    "冷却中": ("Resting", "休けい中"),
    # pictures of the how-to pages and the title
    "+20 / 30秒": ("+20 / 30 s", "+20 / 30秒"),
    "30秒": ("30 s", "30秒"),
    "毛毛球": ("Hairball", "けだま"),
    "猫咪小屋": ("Cat House", "ねこハウス"),
}
