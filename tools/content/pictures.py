"""Every picture of the content folder: path below the data folder -> SVG document."""

import cats
import goods
import scenery
import ui
from languages import LANGUAGES, generating, in_language, lang, tr

# goods numbers whose room picture and icon have a drawn mirrored variant ("b")
DRAWN_MIRRORS = (7, 8)
WINDOW_NUMBERS = (1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15)


def _buttons():
    out = {}
    for name, colour in ui.COLOURS.items():
        out[f"image/ui/common/btn_{name}.png"] = ui.pill(240, 96, colour)
        out[f"image/ui/common/btn_{name}_pressed.png"] = ui.pill(240, 96, colour, pressed=True)
        out[f"image/ui/common/btn_s_{name}.png"] = ui.pill(170, 80, colour)
        out[f"image/ui/common/btn_s_{name}_pressed.png"] = ui.pill(170, 80, colour, pressed=True)
    out["image/ui/common/btn_disabled.png"] = ui.pill(240, 96, "#c9c1b8")
    # Light, for the dark titles; the chosen one is drawn at half brightness, so it is white.
    SLOT_TAN = "#e8c9a0"
    out["image/ui/common/btn_slot.png"] = ui.pill(112, 80, SLOT_TAN)
    out["image/ui/common/btn_slot_pressed.png"] = ui.pill(112, 80, SLOT_TAN, pressed=True)
    out["image/ui/common/btn_slot_chosen.png"] = ui.pill(112, 80, "#ffffff")
    out["image/ui/common/btn_s_disabled.png"] = ui.pill(170, 80, "#c9c1b8")
    out["image/ui/common/button_back.png"] = ui.round_button(96, "#ea6a5a", ui.close_glyph(96))
    out["image/ui/common/button_back_pressed.png"] = ui.round_button(96, "#ea6a5a", ui.close_glyph(96), True)
    out["image/ui/common/arrow_left.png"] = ui.arrow(90, 110, True)
    out["image/ui/common/arrow_right.png"] = ui.arrow(90, 110, False)
    out["image/ui/common/panel.png"] = ui.panel()
    out["image/ui/common/panel_item.png"] = ui.panel(120, "#ffffff", "#e8c9a0")
    out["image/ui/common/kedama_icon.png"] = ui.kedama_icon()
    out["image/ui/common/hukidashi_on.png"] = ui.hukidashi(400, 120, "#eaf6ff")
    out["image/ui/common/hukidashi_off.png"] = ui.hukidashi(400, 120, "#ffffff")
    return out


def _main_ui():
    out = {}
    out["image/ui/main/kedama_board.png"] = ui.board()
    out["image/ui/main/count_basket.png"] = ui.basket()
    out["image/ui/main/button_share_b.png"] = ui.round_button(96, "#7cc96b", "")
    return out


def _menus():
    out = {}
    out["image/ui/game_menu/banner_frame.png"] = ui.panel(120, "#ffffff", "#c98c4d")
    out["image/ui/game_menu/switch_on.png"] = ui.switch(True)
    out["image/ui/game_menu/switch_off.png"] = ui.switch(False)
    out["image/ui/game_menu/notify_on.png"] = ui.notify_icon(True)
    out["image_ext/ui/game_menu/notify_off.png"] = ui.notify_icon(False)
    out["image_ext/ui/rearranging/goods_question_b.png"] = ui.question_icon()
    out["image_ext/ui/rearranging/inbox.png"] = ui.inbox_icon()
    out["image_ext/ui/rearranging/goods_frame_off.png"] = ui.frame(200, False)
    out["image_ext/ui/rearranging/goods_frame_on.png"] = ui.frame(200, True)
    return out


def _reward():
    out = {
        "Zevres/ZevRoomLock.png": ui.lock_icon(),
        "Zevres/Tap.png": ui.more_games(1),
        "Zevres/Tap2.png": ui.more_games(2),
        "Zevres/ZevAdShow.png": ui.ad_dialog(),
        "Zevres/ZevCloub.png": ui.cloud(),
        "Zevres/ZevShowBG.png": ui.shop_background(),
        "Zevres/ZevShopFoot.png": ui.paw_mark(),
        "Zevres/ZevShopLine.png": ui.svg_doc_line(),
    }
    for i in range(4):
        out[f"Zevres/ZevShop{i}.png"] = ui.shop_icon(i, 160 if i < 2 else 154)
    return out


def _cats():
    out = {}
    for n in cats.CATS:
        for name, doc in cats.part_svgs(n).items():
            out[f"image_ext/cat/cat{n:02d}/{name}"] = doc
        for mood in (1, 2, 3):
            out[f"image_ext/ui/icon_cat/cat{n:02d}_{mood}.png"] = cats.mood_icon(n, mood)
        out[f"image_ext/ui/icon_cat_mini/cat{n:02d}.png"] = cats.mini_icon(n)
    out["image_ext/cat/emotion.png"] = cats_emotion()
    out["image_ext/ui/icon_cat/cat_secret.png"] = goods.secret_icon(160)
    out["image_ext/ui/icon_cat_mini/cat_secret.png"] = goods.secret_icon(80)
    return out


def cats_emotion():
    from svgkit import svg
    return svg(*cats.EMOTION_SIZE, cats.emotion())


def _room():
    out = {}
    for n in scenery.ROOMS:
        out[f"image_ext/bg/room/room{n:02d}.png"] = scenery.room_svg(n)
        out[f"image_ext/ui/icon_room/room{n:02d}.png"] = scenery.room_icon_svg(n)
    for n in WINDOW_NUMBERS:
        out[f"image_ext/bg/window/window{n:02d}.png"] = scenery.window_svg(n)
        out[f"image_ext/ui/icon_window/window{n:02d}.png"] = scenery.window_icon_svg(n)
    for n in goods.SIZES:
        out[f"image_ext/goods/goods{n:02d}.png"] = goods.room_svg(n)
        out[f"image_ext/ui/icon_goods/goods{n:02d}.png"] = goods.icon_svg(n)
    for n in DRAWN_MIRRORS:
        out[f"image_ext/goods/goods{n:02d}b.png"] = goods.room_svg(n, True)
        out[f"image_ext/ui/icon_goods/goods{n:02d}b.png"] = goods.icon_svg(n, True)
    out["image_ext/ui/icon_goods/goods_secret.png"] = goods.secret_icon()
    return out


def _dream_and_effects():
    out = {f"image_ext/dream/{name}": scenery.dream_svg(name) for name in scenery.DREAMS}
    out["image_ext/ui/dream/balloon.png"] = scenery.balloon_svg()
    out["image_ext/ui/dream/omen.png"] = scenery.omen_svg()
    out["image_ext/effect/sparkle.png"] = scenery.sparkle_svg()
    out["image_ext/effect/boost_aura.png"] = scenery.boost_aura_svg()
    out["image_ext/bg/shelf.png"] = scenery.shelf_svg()
    return out


def _pictures_of_tables():
    out = {}
    for i in range(15):
        out[f"image_ext/story/story{i + 1:02d}.png"] = ui.story_picture(i)
        out[f"image_ext/story/mini/story{i + 1:02d}.png"] = ui.story_mini(i)
    out["image_ext/story/mini/story_secret.png"] = goods.secret_icon(80)
    for step in (1, 2, 3, 4):
        out[f"image_ext/tutorial/tutorial{step:02d}.png"] = ui.tutorial_picture(step)
    return out


def _words():
    """The pictures that carry words, one set in each language's folder."""
    out = {}
    for language in LANGUAGES:
        with generating(language):
            pictures = {
                "image/ui/common/new_icon.png": ui.badge(84, 44, "#ea6a5a", tr("新!")),
                "image/ui/common/select_icon.png": ui.badge(120, 44, "#7cc96b", tr("在房间"), 24),
                "image/ui/common/making.png": ui.badge(130, 44, "#5fb3e8", tr("制作中"), 24),
                "image/ui/main/button_boost.png": ui.boost_button(),
                "image/ui/main/boost_hukidashi.png": ui.speech(230, 100, tr("点我加速！")),
                "image/ui/main/sns_hukidashi.png": ui.speech(230, 100, tr("分享给朋友"), "#fff6e6", 28),
                "image/ui/main/button_share_a.png": ui.round_button(96, "#5fb3e8", ui.svg_inner(
                    ui.badge(60, 40, "#5fb3e8", tr("分享"), 20)).replace(
                    "<rect", '<rect transform="translate(18,28)"', 1).replace("<text", '<text transform="translate(18,28)"', 1)),
                "image/ui/cat/button_levelup_on.png": ui.pill(200, 96, ui.COLOURS["green"], tr("升级")),
                "image/ui/cat/button_levelup_off.png": ui.pill(200, 96, "#c9c1b8", tr("升级")),
                "image_ext/ui/cat/button_buy_on.png": ui.pill(200, 96, ui.COLOURS["orange"], tr("迎接")),
                "image_ext/ui/cat/button_buy_off.png": ui.pill(200, 96, "#c9c1b8", tr("迎接")),
                "image/ui/goods/button_make_on.png": ui.pill(200, 96, ui.COLOURS["blue"], tr("制作")),
                "image/ui/goods/button_make_off.png": ui.pill(200, 96, "#c9c1b8", tr("制作")),
                "image_ext/ui/logo/title.png": ui.logo(),
                "Zevres/ZevAdYes.png": ui.pill(300, 120, ui.COLOURS["green"], tr("好的"), 52),
                "Zevres/ZevAdNo.png": ui.pill(300, 120, ui.COLOURS["grey"], tr("不用了"), 52),
                "Zevres/ZevShowBG2.png": ui.shop_frame(),
                "Zevres/ZevClose.png": ui.pill(240, 90, ui.COLOURS["red"], tr("关闭")),
                "Zevres/ZevShowADoff.png": ui.pill(150, 80, ui.COLOURS["orange"], tr("看广告"), 28),
                "Zevres/ZevShowADCD.png": ui.pill(150, 80, "#c9c1b8", tr("冷却中"), 28),
            }
            for kind, label in (("home", "房间"), ("cat", "猫咪"), ("item", "小物"), ("memo", "菜单")):
                pictures[f"image/ui/main/button_{kind}.png"] = ui.menu_tab(kind, tr(label))
            for kind, label in (("notify_sound", "声音通知"), ("language", "语言"), ("iap", "奖励商店"),
                                ("record", "游戏记录"), ("diary", "猫咪日记"), ("howto", "玩法说明"),
                                ("rearrange", "房间布置"), ("license", "鸣谢")):
                pictures[f"image/ui/game_menu/button_{kind}.png"] = ui.menu_tile(tr(label), ui.tile_icon(kind))
            for page in range(6):
                for k in (1, 2):
                    pictures[f"image_ext/howto/howto{page + 1:02d}_{k}.png"] = ui.howto_picture(page, k)
            out.update({in_language(path): doc for path, doc in pictures.items()})
    return out


def all_pictures():
    out = {}
    for part in (_buttons, _main_ui, _menus, _reward, _cats, _room, _dream_and_effects, _pictures_of_tables, _words):
        out.update(part())
    return out
