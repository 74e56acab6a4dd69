"""Every layout file of the game: path below the data folder -> XML text.

Portrait design of 720 x 1280 points, origin at the lower left: the room fills the screen, the
hairball counter board sits at the top (y 1130 to 1280), the four menu buttons along the bottom
(y 0 to 160), and the menu panels fill the space between (y 160 to 1120) when they slide in.
"""

import cats
from languages import LANGUAGES, generating, in_language, lang, pick, tr
from layoutkit import (Button, El, ImageView, Layout, ListView, Node, PageView, Panel, Sprite, Text, Timeline,
                       document)

COMMON = "cs/common/"


def local(name):
    """A layout of the language being generated."""
    return f"cs/{lang()}/{name}"

CAT_ANIMATIONS = ("idol_relax", "idol_joy", "idol_look", "yawn", "stretch", "sleep_in", "sleep_loop", "sleep_joy",
                  "sleep_out", "arm_grooming", "foot_grooming")

BROWN = "#7a4a2a"
CAPTION = "#8a5a32"        # captions beside values, on the panels' cream and in the balloons
VALUE_CAPTION = "#2f5f96"  # the value balloon's captions, on its pale blue
FIGURE = "#b0561a"         # levels, counts and the days together: an orange that reads on cream
PANEL = "image/ui/common/panel.png"
ITEM_PANEL = "image/ui/common/panel_item.png"
BACK = "image/ui/common/button_back.png"
BACK_PRESSED = "image/ui/common/button_back_pressed.png"


def button(name, colour, title, x, y, small=False, **a):
    p = "image/ui/common/btn_s_" if small else "image/ui/common/btn_"
    return Button(name, f"{p}{colour}.png", f"{p}{colour}_pressed.png", f"{p}disabled.png", title, 26 if small else 32,
                  x=x, y=y, **a)


def back_button(x=640, y=1050, name="button_back"):
    return Button(name, BACK, BACK_PRESSED, x=x, y=y)


def panel_bg(x, y, w, h, name="panel_bg"):
    return ImageView(name, PANEL, x=x, y=y, width=w, height=h, scale9=True, capInsets="40,40,40,40")


def menu_panel():
    """The panel of the menu pages and of the screens they open, in the band the heads-up layer
    leaves free: above the menu bar (y 0 to 160), below the counter board (from y 1140)."""
    return panel_bg(360, 640, 704, 960)


def dim(name="dim"):
    return Panel(name, width=720, height=1280, backgroundColor="#000000", backgroundOpacity=110)


# ---- the room ----------------------------------------------------------------------------------

# placement slot -> (x, y, z) of the goods' foot point in the room; slot 0 is the wallpaper, 1 the
# window. Options per slot and installation indices follow the game record's placement tables.
SLOT_OPTIONS = {2: (4, 12), 3: (10, 13), 4: (3, 9, 15), 5: (3, 9, 15), 6: (1, 2, 11), 7: (1, 2, 11),
                8: (5, 6, 7, 8, 14), 9: (5, 6, 7, 8, 14), 10: (5, 6, 7, 8, 14), 11: (5, 6, 7, 8, 14)}
INSTALLATION_INDEX = {2: 1, 3: 1, 4: 1, 5: 2, 6: 1, 7: 2, 8: 1, 9: 2, 10: 3, 11: 4}
SLOT_POSITIONS = {2: (100, 875, 3), 3: (615, 972, 3), 4: (150, 545, 10), 5: (570, 545, 10), 6: (105, 380, 30),
                  7: (615, 380, 30), 8: (95, 178, 130), 9: (250, 165, 131), 10: (470, 165, 131), 11: (622, 178, 130)}
MIRROR_SLOTS = (5, 10, 11)
MIRROR_TYPES = (3, 7)
HAIRBALL_AREA = (40, 180, 640, 340)
# A cat layout keeps its cat inside its own 440 x 420 box, the feet on the bottom edge at x 160:
# the tail, which sways out to the right, takes the wider side. The "cats" node stands that far
# left of the cat's place on the floor (x 360).
CAT_BOX = (440, 420)
CAT_FEET_X = 160
CATS_POSITION = (360 - CAT_FEET_X, 320)
BOARD_SIZE = (640, 120)
BOARD_CENTRE = (360, 1200)
BOARD_POSITION = (BOARD_CENTRE[0] - BOARD_SIZE[0] // 2, BOARD_CENTRE[1] - BOARD_SIZE[1] // 2)
BASKET_POSITION = (100, 1204)
COUNTER_SIZE = 34  # the largest balance, 23 characters with its commas, fits the board's window
WINDOW_POSITION = (360, 905)


# goods index -> the place a goods goes when it first appears
PRESCRIBED_SLOT = (7, 6, 4, 2, 9, 10, 11, 8, 5, 3, 6, 2, 3, 10, 4)


def shown_in_layout(goods_type, slot):
    """The room's code hides every goods node and shows the chosen ones; the file itself shows the
    first goods of each place at its prescribed place, so the layout reads as a furnished room."""
    return PRESCRIBED_SLOT[goods_type - 1] == slot and all(
        PRESCRIBED_SLOT[t - 1] != slot for t in SLOT_OPTIONS[slot] if t < goods_type)


def goods_node_name(goods_type, slot):
    return f"goods{goods_type:02d}_{INSTALLATION_INDEX[slot]:02d}"


def is_mirrored(slot, goods_type):
    return (slot in MIRROR_SLOTS) != (goods_type in MIRROR_TYPES)


def main_room_layer():
    kids = [
        Sprite("bg01", "image_ext/bg/room/room01.png", x=360, y=640),
        Sprite("window01", "image_ext/bg/window/window01.png", x=WINDOW_POSITION[0], y=WINDOW_POSITION[1], z=1),
        Sprite("shelf", "image_ext/bg/shelf.png", x=615, y=960, z=2),
    ]
    for slot, types in SLOT_OPTIONS.items():
        x, y, z = SLOT_POSITIONS[slot]
        for t in types:
            mirrored = is_mirrored(slot, t)
            image = f"image_ext/goods/goods{t:02d}{'b' if mirrored and t in (7, 8) else ''}.png"
            kids.append(Sprite(goods_node_name(t, slot), image, x=x, y=y, z=z, anchorX=0.5, anchorY=0,
                               flipX=(mirrored and t not in (7, 8)) or None, scale=0.8 if t == 15 else None,
                               visible=None if shown_in_layout(t, slot) else False))
    ax, ay, aw, ah = HAIRBALL_AREA
    kids += [
        Node("hairball_area", x=ax, y=ay, width=aw, height=ah),
        Node("cats", x=CATS_POSITION[0], y=CATS_POSITION[1], z=74),
        # Under the basket icon layer, which the room adds at z 124 so the basket shows on the board.
        Node("board_node", x=BOARD_POSITION[0], y=BOARD_POSITION[1], z=123),
    ]
    return Layout("main_room_layer", *kids)


def main_kedama_board_layer():
    """The room's counter, added to the room's "board_node" (the board's lower-left corner)."""
    w, h = BOARD_SIZE
    return Layout("main_kedama_board_layer",
                  Sprite("board", "image/ui/main/kedama_board.png", x=w / 2, y=h / 2),
                  Text("text_count_num", "0", COUNTER_SIZE, BROWN, x=w / 2 + 48, y=h / 2 - 4),
                  width=w, height=h)


def main_kedama_board_icon_layer():
    return Layout("main_kedama_board_icon_layer",
                  Sprite("count_basket", "image/ui/main/count_basket.png", x=BASKET_POSITION[0], y=BASKET_POSITION[1]))


def kedama_board_layer():
    """The heads-up counter shown above the menu panels: the same board, in screen space."""
    bx, by = BOARD_CENTRE
    return Layout("kedama_board_layer",
                  Sprite("board", "image/ui/main/kedama_board.png", x=bx, y=by),
                  Sprite("basket", "image/ui/main/count_basket.png", x=BASKET_POSITION[0], y=BASKET_POSITION[1]),
                  Text("text_count_num", "0", COUNTER_SIZE, BROWN, x=bx + 48, y=by - 4))


def main_ui_layer():
    kids = [Panel("menu_bar", width=720, height=160, backgroundColor="#8f5d2c", backgroundOpacity=150)]
    for i, kind in enumerate(("home", "cat", "item", "memo")):
        x = 90 + i * 180
        kids.append(Button(f"button_{kind}", in_language(f"image/ui/main/button_{kind}.png"), x=x, y=80))
    kids.append(Sprite("new_icon_cat", in_language("image/ui/common/new_icon.png"), x=270 + 56, y=140, z=2))
    kids.append(Sprite("new_icon_item", in_language("image/ui/common/new_icon.png"), x=450 + 56, y=140, z=2))
    return Layout("main_ui_layer", *kids)


def main_sns_layer():
    return Layout("main_sns_layer",
                  Button("button_facebook", in_language("image/ui/main/button_share_a.png"), x=655, y=1060, visible=False),
                  Button("button_twitter", "image/ui/main/button_share_b.png", x=655, y=950, visible=False))


def boost_banner1_layer():
    return Layout("boost_banner1_layer",
                  Node("hukidashi_root", Sprite("hukidashi", in_language("image/ui/main/boost_hukidashi.png")), x=590, y=820),
                  Button("button_boost", in_language("image/ui/main/button_boost.png"), x=620, y=690))


def boost_sns_layer():
    return Layout("boost_sns_layer",
                  Node("sns_root", Sprite("hukidashi", in_language("image/ui/main/sns_hukidashi.png"), y=110),
                       Button("button_share", in_language("image/ui/main/button_share_a.png")), x=130, y=690))


def dialog_bg_layer():
    return Layout("dialog_bg_layer", Panel("dialog_bg", width=720, height=1280, backgroundColor="#000000",
                                           backgroundOpacity=130, touchEnabled=True))


def effect_cleaning():
    """Sparkles that twinkle over the floor once the last hairball is gathered."""
    spots = [(120, 260), (300, 420), (520, 300), (640, 450), (220, 500), (430, 200)]
    kids = [Sprite(f"sparkle{i}", "image_ext/effect/sparkle.png", x=x, y=y, scale=0.8) for i, (x, y) in enumerate(spots)]
    tl = Timeline()
    for i in range(len(spots)):
        tl.prop(f"sparkle{i}", "Scale", value=0)
        tl.prop(f"sparkle{i}", "Rotation", angle=0)
    keys = []
    for i in range(len(spots)):
        d = i * 6
        keys += [(f"sparkle{i}", "Scale", 0, dict(value=0)), (f"sparkle{i}", "Scale", d, dict(value=0), "backOut"),
                 (f"sparkle{i}", "Scale", d + 14, dict(value=0.8)), (f"sparkle{i}", "Scale", d + 34, dict(value=0), "sineIn"),
                 (f"sparkle{i}", "Scale", 70, dict(value=0)),
                 (f"sparkle{i}", "Rotation", 0, dict(angle=0)), (f"sparkle{i}", "Rotation", 70, dict(angle=90))]
    tl.animation("animation", 70, keys)
    return Layout("effect_cleaning", *kids, timeline=tl.element())


def effect_boost():
    """A warm glow around the room and sparks rising while a boost runs (played looping)."""
    kids = [Sprite("aura", "image_ext/effect/boost_aura.png", x=360, y=640)]
    sparks = [(80, 300), (640, 420), (160, 700), (580, 820), (360, 260)]
    kids += [Sprite(f"spark{i}", "image_ext/effect/sparkle.png", x=x, y=y, scale=0.4) for i, (x, y) in enumerate(sparks)]
    tl = Timeline()
    tl.prop("aura", "Opacity", value=255)
    keys = [("aura", "Opacity", 0, dict(value=150), "sineInOut"), ("aura", "Opacity", 30, dict(value=255), "sineInOut"),
            ("aura", "Opacity", 60, dict(value=150))]
    for i, (x, y) in enumerate(sparks):
        tl.prop(f"spark{i}", "Position", x=x, y=y)
        tl.prop(f"spark{i}", "Opacity", value=255)
        keys += [(f"spark{i}", "Position", 0, dict(x=x, y=y)), (f"spark{i}", "Position", 60, dict(x=x, y=y + 120)),
                 (f"spark{i}", "Opacity", 0, dict(value=255)), (f"spark{i}", "Opacity", 60, dict(value=0))]
    tl.animation("animation", 60, keys)
    return Layout("effect_boost", *kids, timeline=tl.element())


def dream_balloon():
    """The dream balloon; its root is placed at the cat's "dream_point". balloon_1's box is the hit area.

    The balloon fills the layout's box from its root; its little puffs (lower left) point at the cat."""
    bw, bh = 260, 250
    balloon = Sprite("balloon_1", "image_ext/ui/dream/balloon.png",
                     Sprite("image", "image_ext/dream/dream_tsuna.png", x=130, y=146, scale=0.85),
                     anchorX=0, anchorY=0)
    tl = Timeline()
    tl.prop("balloon_1", "Scale", value=1)
    tl.prop("balloon_1", "Position", x=0, y=0)
    tl.prop("balloon_1", "Opacity", value=255)
    tl.animation("in", 30, [("balloon_1", "Scale", 0, dict(value=0), "backOut"), ("balloon_1", "Scale", 30, dict(value=1)),
                            ("balloon_1", "Opacity", 0, dict(value=0)), ("balloon_1", "Opacity", 12, dict(value=255)),
                            ("balloon_1", "Opacity", 30, dict(value=255))])
    tl.animation("loop", 120, [("balloon_1", "Position", 0, dict(x=0, y=0), "sineInOut"),
                               ("balloon_1", "Position", 60, dict(x=0, y=14), "sineInOut"),
                               ("balloon_1", "Position", 120, dict(x=0, y=0))])
    tl.animation("out", 40, [("balloon_1", "Position", 0, dict(x=0, y=0), "sineIn"), ("balloon_1", "Position", 40, dict(x=0, y=90)),
                             ("balloon_1", "Opacity", 0, dict(value=255)), ("balloon_1", "Opacity", 40, dict(value=0))])
    tl.animation("tap_out", 24, [("balloon_1", "Scale", 0, dict(value=1), "quadOut"), ("balloon_1", "Scale", 8, dict(value=1.2), "backIn"),
                                 ("balloon_1", "Scale", 24, dict(value=0)),
                                 ("balloon_1", "Opacity", 0, dict(value=255)), ("balloon_1", "Opacity", 16, dict(value=255)),
                                 ("balloon_1", "Opacity", 24, dict(value=0))])
    return Layout("dream_balloon", balloon, width=bw, height=bh, timeline=tl.element())


def dream_omen():
    tl = Timeline()
    tl.prop("omen", "Scale", value=1)
    tl.prop("omen", "Opacity", value=255)
    tl.prop("omen", "Rotation", angle=0)
    keys = []
    for k in range(4):
        keys += [("omen", "Opacity", k * 15, dict(value=60), "sineOut"), ("omen", "Opacity", k * 15 + 8, dict(value=255), "sineIn"),
                 ("omen", "Scale", k * 15, dict(value=0.7), "backOut"), ("omen", "Scale", k * 15 + 8, dict(value=1.05))]
    keys += [("omen", "Opacity", 60, dict(value=60)), ("omen", "Scale", 60, dict(value=0.7)),
             ("omen", "Rotation", 0, dict(angle=0)), ("omen", "Rotation", 60, dict(angle=45))]
    tl.animation("animation", 60, keys)
    return Layout("dream_omen", Sprite("omen", "image_ext/ui/dream/omen.png", x=100, y=100), width=200, height=200,
                  timeline=tl.element())


# ---- cats ---------------------------------------------------------------------------------------

def cat_geometry(n):
    """Where the parts of cat n sit in its root's space (feet at the origin)."""
    w, h = cats._body_dims(cats.CATS[n]["build"])
    head_y = h - 30                      # the head's lower edge overlaps the body
    # the balloon's and the omen's layouts grow up and to the right from the anchors
    return dict(body_h=h, body_w=w, head=(0, head_y + 0.15 * cats.HEAD_SIZE[1]), tail=(w * 0.36, 40),
                arm=(20, h * 0.55), emotion=(112, head_y + 222), dream=(-22, head_y + 250), omen=(-100, head_y + 150),
                tap=(-150, 0, 300, head_y + 215))


def cat_layout(n):
    geo = cat_geometry(n)
    part = lambda name: f"image_ext/cat/cat{n:02d}/{name}"
    hx, hy = geo["head"]
    ex, ey = cats.HEAD_SIZE[0] / 2, cats.HEAD_SIZE[1] - 118
    head = Sprite("head", part("head.png"),
                  Sprite("eyes_open", part("eyes_open.png"), x=ex, y=ey),
                  Sprite("eyes_joy", part("eyes_joy.png"), x=ex, y=ey, visible=False),
                  Sprite("eyes_sleep", part("eyes_sleep.png"), x=ex, y=ey, visible=False),
                  x=hx, y=hy, anchorX=0.5, anchorY=0.15, z=3)
    tx, ty = geo["tail"]
    root = Node("cat_root",
                Sprite("tail", part("tail.png"), x=tx, y=ty, anchorX=22 / 160, anchorY=10 / 180, z=-1),
                Sprite("body", part("body.png"), x=0, y=-6, anchorX=0.5, anchorY=0, z=0),
                Sprite("paw_l", part("paw.png"), x=-26, y=-2, anchorX=0.5, anchorY=0, z=1),
                Sprite("paw_r", part("paw.png"), x=26, y=-2, anchorX=0.5, anchorY=0, z=1),
                head,
                Sprite("arm", part("arm.png"), x=geo["arm"][0], y=geo["arm"][1], anchorX=0.5, anchorY=0.05, z=4,
                       visible=False),
                Sprite("emotion", "image_ext/cat/emotion.png", x=geo["emotion"][0], y=geo["emotion"][1], z=5,
                       visible=False),
                Node("dream_point", x=geo["dream"][0], y=geo["dream"][1]),
                Node("dream_omen_point", x=geo["omen"][0], y=geo["omen"][1]),
                Node("tap_area", x=geo["tap"][0], y=geo["tap"][1], width=geo["tap"][2], height=geo["tap"][3]),
                x=CAT_FEET_X, y=0, scale=0.9)
    return Layout(f"cat{n:02d}", root, width=CAT_BOX[0], height=CAT_BOX[1], timeline=cat_timeline(n, geo).element())


def cat_timeline(n, geo):
    hx, hy = geo["head"]
    t = Timeline()
    B, H, TL, A = "//body", "//head", "//tail", "//arm"
    EO, EJ, ES = "//eyes_open", "//eyes_joy", "//eyes_sleep"
    t.prop(B, "Scale", x=1, y=1)
    t.prop(H, "Position", x=hx, y=hy)
    t.prop(H, "Rotation", angle=0)
    t.prop(TL, "Rotation", angle=0)
    t.prop(EO, "Visible", value=True)
    t.prop(EJ, "Visible", value=False)
    t.prop(ES, "Visible", value=False)
    t.prop(A, "Visible", value=False)
    t.prop(A, "Rotation", angle=0)
    playful, sleepy, tidy = __import__("anim_tables").PERSONALITY[n]
    wag = 14 + 14 * playful

    def eyes(off, state):
        return [(EO, "Visible", off, dict(value=state == "open")), (EJ, "Visible", off, dict(value=state == "joy")),
                (ES, "Visible", off, dict(value=state == "sleep"))]

    def hold_eyes(length, state):
        return eyes(0, state) + eyes(length, state)

    # idle, breathing, a blink near the end and a tail sway; a little "mew" at the start
    L = 120
    t.animation("idol_relax", L, [
        (B, "Scale", 0, dict(x=1, y=1), "sineInOut"), (B, "Scale", 60, dict(x=1.01, y=1.03), "sineInOut"), (B, "Scale", L, dict(x=1, y=1)),
        (H, "Position", 0, dict(x=hx, y=hy), "sineInOut"), (H, "Position", 60, dict(x=hx, y=hy + 4), "sineInOut"),
        (H, "Position", L, dict(x=hx, y=hy)),
        (TL, "Rotation", 0, dict(angle=-6), "sineInOut"), (TL, "Rotation", 60, dict(angle=10), "sineInOut"), (TL, "Rotation", L, dict(angle=-6)),
    ] + eyes(0, "open") + eyes(84, "sleep") + eyes(92, "open") + eyes(L, "open"), [(B, 10, "cry")])
    # joy: hops, happy eyes, quick tail wags
    L = 60
    t.animation("idol_joy", L, [
        (H, "Position", 0, dict(x=hx, y=hy), "quadOut"), (H, "Position", 12, dict(x=hx, y=hy + 16), "quadIn"),
        (H, "Position", 24, dict(x=hx, y=hy), "quadOut"), (H, "Position", 36, dict(x=hx, y=hy + 12), "quadIn"),
        (H, "Position", 48, dict(x=hx, y=hy)), (H, "Position", L, dict(x=hx, y=hy)),
        (B, "Scale", 0, dict(x=1, y=1)), (B, "Scale", 24, dict(x=1.04, y=0.96), "backOut"), (B, "Scale", 34, dict(x=1, y=1)),
        (B, "Scale", L, dict(x=1, y=1)),
        (H, "Rotation", 0, dict(angle=0)), (H, "Rotation", 20, dict(angle=-6)), (H, "Rotation", 40, dict(angle=6)),
        (H, "Rotation", L, dict(angle=0)),
        (TL, "Rotation", 0, dict(angle=0)), (TL, "Rotation", 10, dict(angle=wag)), (TL, "Rotation", 20, dict(angle=-wag)),
        (TL, "Rotation", 30, dict(angle=wag)), (TL, "Rotation", 40, dict(angle=-wag)), (TL, "Rotation", L, dict(angle=0)),
    ] + hold_eyes(L, "joy"), [(H, 6, "cry")])
    # looking around
    L = 120
    t.animation("idol_look", L, [
        (H, "Rotation", 0, dict(angle=0), "sineInOut"), (H, "Rotation", 30, dict(angle=-12), "hold"),
        (H, "Rotation", 55, dict(angle=-12), "sineInOut"), (H, "Rotation", 85, dict(angle=12), "hold"),
        (H, "Rotation", 105, dict(angle=12), "sineInOut"), (H, "Rotation", L, dict(angle=0)),
        (TL, "Rotation", 0, dict(angle=0), "sineInOut"), (TL, "Rotation", 60, dict(angle=8), "sineInOut"), (TL, "Rotation", L, dict(angle=0)),
    ] + hold_eyes(L, "open"))
    # a big yawn
    L = 90
    t.animation("yawn", L, [
        (H, "Rotation", 0, dict(angle=0), "sineOut"), (H, "Rotation", 30, dict(angle=-8), "hold"), (H, "Rotation", 60, dict(angle=-8), "sineIn"),
        (H, "Rotation", L, dict(angle=0)),
        (H, "Position", 0, dict(x=hx, y=hy), "sineOut"), (H, "Position", 30, dict(x=hx, y=hy + 10), "hold"),
        (H, "Position", 60, dict(x=hx, y=hy + 10), "sineIn"), (H, "Position", L, dict(x=hx, y=hy)),
    ] + eyes(0, "open") + eyes(24, "sleep") + eyes(66, "open") + eyes(L, "open"))
    # a long stretch
    L = 120
    t.animation("stretch", L, [
        (B, "Scale", 0, dict(x=1, y=1), "sineOut"), (B, "Scale", 40, dict(x=1.08, y=0.92), "hold"),
        (B, "Scale", 80, dict(x=1.08, y=0.92), "backOut"), (B, "Scale", L, dict(x=1, y=1)),
        (H, "Position", 0, dict(x=hx, y=hy), "sineOut"), (H, "Position", 40, dict(x=hx, y=hy - 16), "hold"),
        (H, "Position", 80, dict(x=hx, y=hy - 16), "backOut"), (H, "Position", L, dict(x=hx, y=hy)),
        (TL, "Rotation", 0, dict(angle=0), "sineOut"), (TL, "Rotation", 40, dict(angle=-24), "hold"),
        (TL, "Rotation", 80, dict(angle=-24), "sineInOut"), (TL, "Rotation", L, dict(angle=0)),
    ] + eyes(0, "open") + eyes(30, "joy") + eyes(90, "open") + eyes(L, "open"))
    # dozing off, sleeping (plain or smiling), waking up
    down = dict(x=hx, y=hy - 26)
    t.animation("sleep_in", 60, [
        (H, "Position", 0, dict(x=hx, y=hy), "sineInOut"), (H, "Position", 60, down),
        (H, "Rotation", 0, dict(angle=0), "sineInOut"), (H, "Rotation", 60, dict(angle=8)),
        (B, "Scale", 0, dict(x=1, y=1), "sineInOut"), (B, "Scale", 60, dict(x=1.04, y=0.9)),
        (TL, "Rotation", 0, dict(angle=0), "sineInOut"), (TL, "Rotation", 60, dict(angle=30)),
    ] + eyes(0, "open") + eyes(20, "sleep") + eyes(60, "sleep"))
    for name, state in (("sleep_loop", "sleep"), ("sleep_joy", "joy")):
        t.animation(name, 150, [
            (H, "Position", 0, down, "sineInOut"), (H, "Position", 75, dict(x=hx, y=hy - 22), "sineInOut"), (H, "Position", 150, down),
            (H, "Rotation", 0, dict(angle=8)), (H, "Rotation", 150, dict(angle=8)),
            (B, "Scale", 0, dict(x=1.04, y=0.9), "sineInOut"), (B, "Scale", 75, dict(x=1.05, y=0.93), "sineInOut"),
            (B, "Scale", 150, dict(x=1.04, y=0.9)),
            (TL, "Rotation", 0, dict(angle=30)), (TL, "Rotation", 150, dict(angle=30)),
        ] + hold_eyes(150, state),
            [(H, 20, "cry")] if name == "sleep_joy" else [])
    t.animation("sleep_out", 50, [
        (H, "Position", 0, down, "backOut"), (H, "Position", 30, dict(x=hx, y=hy)), (H, "Position", 50, dict(x=hx, y=hy)),
        (H, "Rotation", 0, dict(angle=8), "sineOut"), (H, "Rotation", 30, dict(angle=0)), (H, "Rotation", 50, dict(angle=0)),
        (B, "Scale", 0, dict(x=1.04, y=0.9), "backOut"), (B, "Scale", 30, dict(x=1, y=1)), (B, "Scale", 50, dict(x=1, y=1)),
        (TL, "Rotation", 0, dict(angle=30), "sineOut"), (TL, "Rotation", 30, dict(angle=0)), (TL, "Rotation", 50, dict(angle=0)),
    ] + eyes(0, "sleep") + eyes(22, "open") + eyes(50, "open"))
    # grooming with a raised paw: hairballs are shed at the "grooming" event, from the arm
    L = 180
    lick = []
    for k in range(4):
        lick += [(A, "Rotation", 30 + k * 30, dict(angle=-8), "sineInOut"), (A, "Rotation", 45 + k * 30, dict(angle=4), "sineInOut")]
    t.animation("arm_grooming", L, [
        (A, "Visible", 0, dict(value=True)), (A, "Visible", L, dict(value=False)),
        (A, "Rotation", 0, dict(angle=60), "backOut"), (A, "Rotation", 20, dict(angle=0))] + lick + [
        (A, "Rotation", 160, dict(angle=0), "sineIn"), (A, "Rotation", L, dict(angle=60)),
        (H, "Rotation", 0, dict(angle=0), "sineOut"), (H, "Rotation", 20, dict(angle=10), "hold"),
        (H, "Rotation", 160, dict(angle=10), "sineIn"), (H, "Rotation", L, dict(angle=0)),
        (H, "Position", 0, dict(x=hx, y=hy), "sineOut"), (H, "Position", 20, dict(x=hx - 8, y=hy - 6), "hold"),
        (H, "Position", 160, dict(x=hx - 8, y=hy - 6), "sineIn"), (H, "Position", L, dict(x=hx, y=hy)),
    ] + eyes(0, "open") + eyes(18, "joy") + eyes(162, "open") + eyes(L, "open"), [(A, 30, "grooming")])
    # grooming the fur lower down: head bent to the side, licking
    L = 180
    nod = []
    for k in range(5):
        nod += [(H, "Position", 30 + k * 26, dict(x=hx + 18, y=hy - 30), "sineInOut"),
                (H, "Position", 43 + k * 26, dict(x=hx + 18, y=hy - 22), "sineInOut")]
    t.animation("foot_grooming", L, [
        (H, "Rotation", 0, dict(angle=0), "sineOut"), (H, "Rotation", 24, dict(angle=22), "hold"),
        (H, "Rotation", 160, dict(angle=22), "sineIn"), (H, "Rotation", L, dict(angle=0)),
        (H, "Position", 0, dict(x=hx, y=hy), "sineOut"), (H, "Position", 24, dict(x=hx + 18, y=hy - 22))] + nod + [
        (H, "Position", 160, dict(x=hx + 18, y=hy - 22), "sineIn"), (H, "Position", L, dict(x=hx, y=hy)),
        (TL, "Rotation", 0, dict(angle=0), "sineInOut"), (TL, "Rotation", 90, dict(angle=18), "sineInOut"),
        (TL, "Rotation", L, dict(angle=0)),
    ] + eyes(0, "open") + eyes(20, "sleep") + eyes(162, "open") + eyes(L, "open"), [("//paw_r", 30, "grooming")])
    return t


# ---- menu panels ---------------------------------------------------------------------------------

def menu_panel_frame(title, data_on_title, data_off_title):
    # the title line sits between the panel's top border (y 1120) and the list (y 1028)
    return [menu_panel(),
            Text("text_title", title, 38, BROWN, x=60, y=1070, anchorX=0, anchorY=0.5),
            # one of the two shows (the file: message mode, so the button that turns values on)
            button("button_data_on", "pink", data_on_title, 590, 1070, small=True, visible=False),
            button("button_data_off", "blue", data_off_title, 590, 1070, small=True),
            ListView("listview", x=20, y=176, width=680, height=852, itemMargin=8, direction="vertical")]


def cat_layer():
    return Layout("cat_layer", *menu_panel_frame(tr("猫咪们"), tr("看心情"), tr("看数值")))


def _row_common(icon_name, icon_image):
    return [ImageView("row_bg", ITEM_PANEL, x=340, y=108, width=676, height=208, scale9=True, capInsets="40,40,40,40"),
            Sprite(icon_name, icon_image, x=100, y=118),
            Sprite("new_icon", in_language("image/ui/common/new_icon.png"), x=50, y=186, z=2)]


# A row's balloon stands between the icon and the row's button (x 507 to 677): its tail points at
# the icon, its body (x 202 to 498) ends short of the button, and what it says keeps inside it.
BALLOON_X, BALLOON_Y, BALLOON_SCALE_X = 343, 68, 0.79
BALLOON_TEXT_X, BALLOON_TEXT_WIDTH, BALLOON_VALUE_RIGHT = 350, 268, 484


def _balloons():
    # the code shows one balloon or the other; the file shows the message balloon
    at = dict(x=BALLOON_X, y=BALLOON_Y, scaleX=BALLOON_SCALE_X, scaleY=0.92)
    return [Sprite("hukidashi_data_on", "image/ui/common/hukidashi_on.png", **at, visible=False),
            Sprite("hukidashi_data_off", "image/ui/common/hukidashi_off.png", **at)]


def _balloon_text(name):
    """The message or description in the balloon, wrapped inside its body (English words are
    longer than the same thought in Chinese or Japanese: a smaller size keeps them to three lines)."""
    return Text(name, "", pick(zh=22, ja=22, en=19), BROWN, x=BALLOON_TEXT_X, y=BALLOON_Y, areaWidth=BALLOON_TEXT_WIDTH, areaHeight=90,
                vAlign="center", hAlign="left")


# Each value has a line of its own under its caption, as wide as the balloon allows: the figures
# reach 17 digits at the cap (a boost with every goods and every cat); a longer one shrinks.
VALUE_LEFT, VALUE_HEIGHT = 218, 26
VALUE_LINES = ((106, 81), (57, 32))  # (caption y, value y) of the two values


def _value_lines(head1, head2):
    right = BALLOON_VALUE_RIGHT
    out = []
    for k, (head, (head_y, value_y)) in enumerate(zip((head1, head2), VALUE_LINES), start=1):
        out += [Text(f"text_explanation_data_head_{k}", head, 18, VALUE_CAPTION, x=VALUE_LEFT, y=head_y, anchorX=0,
                     anchorY=0.5, visible=False),
                Text(f"text_explanation_data_{k}", "", 22, BROWN, x=right, y=value_y, anchorX=1, anchorY=0.5,
                     areaWidth=right - VALUE_LEFT, areaHeight=VALUE_HEIGHT, hAlign="right", vAlign="center",
                     shrinkToFit=True, visible=False)]
    return out


# A row: name and level on the top line, the price (up to 22 characters: prices reach the
# quadrillions) with its caption on the second, the balloon and the button below.
ROW_LINE_1, ROW_LINE_2 = 186, 146


def _price_line(max_text, caption_name=None, caption=None):
    """The price line; with a caption ("text_next_level" of the cat rows) the price moves right.
    At the top level the price gives way to max_text, where the line begins."""
    x = 196
    out = []
    if caption_name:
        out.append(Text(caption_name, caption, 20, CAPTION, x=x, y=ROW_LINE_2, anchorX=0, anchorY=0.5))
        x += 82
    return out + [Sprite("kedama", "image/ui/common/kedama_icon.png", x=x + 14, y=ROW_LINE_2, scale=0.6),
                  Text("text_price_value", "0", 24, BROWN, x=x + 34, y=ROW_LINE_2, anchorX=0, anchorY=0.5),
                  Text("text_max_level", max_text, 24, "#c62848", x=196, y=ROW_LINE_2, anchorX=0, anchorY=0.5,
                       visible=False)]


def cat_item_node():
    base = Panel("base_node", width=680, height=216)
    base.add(*_row_common("cat_icon", "image_ext/ui/icon_cat/cat_secret.png"))
    base.add(Sprite("select_icon", in_language("image/ui/common/select_icon.png"), x=100, y=30, z=2),
             Text("text_name", tr("？？？"), 32, BROWN, x=196, y=ROW_LINE_1, anchorX=0, anchorY=0.5),
             Text("text_level", tr("等级"), 22, CAPTION, x=560, y=ROW_LINE_1, anchorX=0, anchorY=0.5),
             Text("text_level_value", "1", 30, FIGURE, x=612, y=ROW_LINE_1, anchorX=0, anchorY=0.5),
             *_price_line(tr("已满级"), "text_next_level", tr("升级需要")),
             *_balloons(),
             _balloon_text("text_status"),
             *_value_lines(tr("每次摸摸"), tr("每30秒自动")),
             Button("button_buy", f"image_ext/ui/cat/{lang()}/button_buy_on.png", f"image_ext/ui/cat/{lang()}/button_buy_on.png",
                    f"image_ext/ui/cat/{lang()}/button_buy_off.png", x=592, y=62, scale=0.85),
             Panel("cat_select_area", x=18, y=34, width=166, height=168, touchEnabled=True))
    return Layout("cat_item_node", base, width=680, height=216)


def goods_layer():
    return Layout("goods_layer", *menu_panel_frame(tr("小物"), tr("看介绍"), tr("看效果")))


def goods_item_node():
    base = Panel("base_node", width=680, height=216)
    base.add(*_row_common("goods_icon", "image_ext/ui/icon_goods/goods_secret.png"))
    base.add(Sprite("making", in_language("image/ui/common/making.png"), x=100, y=30, z=2),
             Text("text_name", tr("？？？"), 32, BROWN, x=196, y=ROW_LINE_1, anchorX=0, anchorY=0.5),
             Text("text_num", tr("已做"), 22, CAPTION, x=560, y=ROW_LINE_1, anchorX=0, anchorY=0.5),
             Text("text_num_value", "0", 30, FIGURE, x=pick(zh=612, ja=612, en=622), y=ROW_LINE_1, anchorX=0,
                  anchorY=0.5),
             *_price_line(tr("已做满")),
             # while a making runs the price line shows the seconds left instead
             Text("text_time", tr("还要"), 22, CAPTION, x=196, y=ROW_LINE_2, anchorX=0, anchorY=0.5, visible=False),
             Text("text_time_value", "30", 28, VALUE_CAPTION, x=pick(zh=250, ja=250, en=258), y=ROW_LINE_2, anchorX=0,
                  anchorY=0.5, visible=False),
             Text("text_time_sec", tr("秒"), 22, CAPTION, x=300, y=ROW_LINE_2, anchorX=0, anchorY=0.5, visible=False),
             *_balloons(),
             _balloon_text("text_explanation"),
             Text("text_explanation_data_1", "", 20, VALUE_CAPTION, x=218, y=92, anchorX=0, anchorY=0.5, visible=False),
             Text("text_explanation_data_2", "", 24, BROWN, x=218, y=46, anchorX=0, anchorY=0.5, visible=False),
             Button("button_select", f"image/ui/goods/{lang()}/button_make_on.png", f"image/ui/goods/{lang()}/button_make_on.png",
                    f"image/ui/goods/{lang()}/button_make_off.png", x=592, y=62, scale=0.85))
    return Layout("goods_item_node", base, width=680, height=216)


# The game menu: two columns of tiles, each button in a node of its own; the more-games menu,
# when shown, stands 450 below the rearrange button (the row under the last tiles).
MENU_TILES = [("button_notify_sound", "notify_sound", 200, 980), ("button_iap", "iap", 520, 980),
              ("button_rearrange", "rearrange", 200, 830), ("button_record", "record", 520, 830),
              ("button_diary", "diary", 200, 680), ("button_howto", "howto", 520, 680),
              ("button_license", "license", 200, 530), ("button_language", "language", 520, 530)]


def menu_layer():
    kids = [menu_panel(), Text("text_title", tr("菜单"), 38, BROWN, x=60, y=1070, anchorX=0, anchorY=0.5)]
    for name, kind, x, y in MENU_TILES:
        kids.append(Node(f"{name}_root", Button(name, in_language(f"image/ui/game_menu/button_{kind}.png")), x=x, y=y))
    kids += [Sprite("banner_frame", "image/ui/game_menu/banner_frame.png", x=360, y=250, scaleX=5.5, visible=False),
             Button("button_banner", "image/ui/common/btn_s_grey.png", x=360, y=250, visible=False),
             Text("text_version", "Ver. 1.0.0", 24, CAPTION, x=660, y=196, anchorX=1, anchorY=0.5)]
    return Layout("menu_layer", *kids)


def _switch_row(key, label, y):
    return [Text(f"label_{key}", label, 32, BROWN, x=150, y=y, anchorX=0, anchorY=0.5),
            Button(f"button_{key}_on", "image/ui/game_menu/switch_on.png", x=470, y=y),
            Button(f"button_{key}_off", "image/ui/game_menu/switch_off.png", x=470, y=y, visible=False),
            Text(f"text_{key}_on", tr("开"), 30, "#3d7a30", x=590, y=y),
            Text(f"text_{key}_off", tr("关"), 30, CAPTION, x=590, y=y, visible=False)]


def setting_sound_and_notify_layer():
    return Layout("setting_sound_and_notify_layer",
                  panel_bg(360, 640, 620, 700),
                  Text("text_title", tr("声音与通知"), 38, BROWN, x=360, y=920),
                  *_switch_row("bgm", tr("音乐"), 800),
                  *_switch_row("se", tr("音效"), 680),
                  *_switch_row("notify", tr("通知"), 560),
                  Sprite("icon_cat", "image/ui/game_menu/notify_on.png", x=360, y=410),
                  back_button(610, 950))


def setting_language_layer():
    return Layout("setting_language_layer",
                  panel_bg(360, 640, 620, 640),
                  Text("text_title", tr("语言"), 38, BROWN, x=360, y=890),
                  button("button_ja", "orange", tr("日本語"), 360, 760),
                  button("button_en", "orange", "English", 360, 620),
                  button("button_zh_hans", "orange", tr("简体中文"), 360, 480),
                  back_button(610, 920))


def setting_language_confirm_layer():
    return Layout("setting_language_confirm_layer",
                  dim(),
                  panel_bg(360, 640, 580, 420),
                  Text("text_message", tr("要切换语言并重新开始吗？"), 30, BROWN, x=360, y=720, areaWidth=480, hAlign="center"),
                  button("button_yes", "green", tr("好的"), 230, 540),
                  button("button_no", "grey", tr("取消"), 490, 540))


def review_dialog_layer():
    return Layout("review_dialog_layer",
                  panel_bg(360, 640, 620, 760),
                  Sprite("cat", "image_ext/ui/icon_cat/cat05_1.png", x=360, y=880),
                  Text("text_message", tr("喜欢和猫咪们一起玩吗？\n给我们打个分，猫咪会很开心的！"), 28, BROWN, x=360, y=720,
                       areaWidth=520, hAlign="center"),
                  button("button_yes", "orange", tr("去评分"), 360, 590),
                  button("button_again", "blue", tr("下次再说"), 360, 470),
                  button("button_no", "grey", tr("不用了"), 360, 350))


def new_goods_make_finish_layer():
    return Layout("new_goods_make_finish_layer",
                  panel_bg(360, 640, 600, 700),
                  Text("text_title", tr("新的小物做好啦！"), 38, BROWN, x=360, y=900),
                  Sprite("image", "image_ext/ui/icon_goods/goods_secret.png", x=360, y=680, scale=1.4),
                  Text("text_message", tr("已经摆进房间里了，快去看看吧～"), 26, CAPTION, x=360, y=470),
                  back_button(600, 930))


def simple_tutorial_layer():
    return Layout("simple_tutorial_layer",
                  panel_bg(360, 640, 620, 820),
                  Text("text_title", tr("小提示"), 38, BROWN, x=360, y=980),
                  Sprite("image", "image_ext/tutorial/tutorial01.png", x=360, y=760),
                  Text("text", "", 28, BROWN, x=360, y=460, areaWidth=520, areaHeight=200, hAlign="left", vAlign="center"),
                  back_button(610, 990))


def _pager(title):
    return [menu_panel(),
            Text("text_title", title, 38, BROWN, x=360, y=1070),
            PageView("pageview", x=60, y=300, width=600, height=700),
            Button("button_arrow_left", "image/ui/common/arrow_left.png", x=52, y=650, z=2, visible=False),  # page 1 first
            Button("button_arrow_right", "image/ui/common/arrow_right.png", x=668, y=650, z=2),
            Text("text_page_current", "1", 32, BROWN, x=336, y=236, anchorX=1, anchorY=0.5),
            Text("text_page_slash", "/", 32, BROWN, x=360, y=236),
            Text("text_page_max", "1", 32, BROWN, x=384, y=236, anchorX=0, anchorY=0.5),
            back_button(650, 1090)]


def story_layer():
    return Layout("story_layer", *_pager(tr("猫咪日记")))


# A diary page: the picture at the top, the story under it with room on every side; the page is
# the pager's 600 x 700 box, and the popup shows the same page in a card that ends below the text.
STORY_PAGE = (600, 700)
STORY_TEXT_TOP = 292


def story_text_size():
    """The longest story's lines at 28 points: four in Chinese and Japanese, seven in English."""
    return 520, pick(zh=176, ja=176, en=240)


def story_item_node():
    w, h = STORY_PAGE
    tw, th = story_text_size()
    base = Panel("base_node", width=w, height=h)
    base.add(Sprite("image", "image_ext/story/story01.png", x=w / 2, y=500),
             Text("text", "", 28, BROWN, x=w / 2, y=STORY_TEXT_TOP - th / 2, areaWidth=tw, areaHeight=th,
                  hAlign="left", vAlign="top", shrinkToFit=True))
    return Layout("story_item_node", base, width=w, height=h)


def story_unlock_layer():
    # below the text's area the page holds nothing: the card ends 30 under it
    top = 1100
    page_y = top - 113 - 680  # the picture's top (680 on the page) 30 below the title
    bottom = page_y + STORY_TEXT_TOP - story_text_size()[1] - 30
    return Layout("story_unlock_layer",
                  panel_bg(360, (bottom + top) / 2, 680, top - bottom),
                  Text("text_title", tr("日记新增了一页！"), 38, BROWN, x=360, y=top - 64),
                  Node("item_root_node", x=60, y=page_y),
                  back_button(650, top - 50))


def howto_layer():
    return Layout("howto_layer", *_pager(tr("玩法说明")))


def howto_item_node():
    base = Panel("base_node", width=600, height=700)
    base.add(Sprite("sprite_1", in_language("image_ext/howto/howto01_1.png"), x=160, y=520, scale=0.9),
             Text("text_1", "", 26, BROWN, x=450, y=520, areaWidth=270, areaHeight=230, vAlign="center"),
             Sprite("sprite_2", in_language("image_ext/howto/howto01_2.png"), x=440, y=190, scale=0.9),
             Text("text_2", "", 26, BROWN, x=150, y=190, areaWidth=270, areaHeight=230, vAlign="center"))
    return Layout("howto_item_node", base, width=600, height=700)


def credit_layer():
    return Layout("credit_layer",
                  menu_panel(),
                  Text("text_title", tr("鸣谢"), 38, BROWN, x=360, y=1070),
                  ListView("listview", Text("text_1", "", 20, BROWN, anchorX=0, anchorY=0, areaWidth=600), x=60, y=180,
                           width=600, height=840, gravity="left"),
                  back_button(650, 1090))


def record_layer():
    top = Panel("panel_top", width=640, height=250, y=1470)
    # the date as the language writes it: 2026年01月01日, or 01/01/2026 in English
    year_x, month_x, day_x = pick(zh=(250, 340, 430), ja=(250, 340, 430), en=(410, 250, 312))
    top.add(Text("text_caption_1", tr("开始的日子"), 26, CAPTION, x=20, y=200, anchorX=0, anchorY=0.5),
            Text("text_value_1_y", "2026", 34, BROWN, x=year_x, y=200, anchorX=1, anchorY=0.5),
            Text("label_year", tr("年"), 26, CAPTION, x=year_x + 6, y=200, anchorX=0, anchorY=0.5),
            Text("text_value_1_m", "01", 34, BROWN, x=month_x, y=200, anchorX=1, anchorY=0.5),
            Text("label_month", tr("月"), 26, CAPTION, x=month_x + 6, y=200, anchorX=0, anchorY=0.5),
            Text("text_value_1_d", "01", 34, BROWN, x=day_x, y=200, anchorX=1, anchorY=0.5),
            Text("label_day", tr("日"), 26, CAPTION, x=day_x + 6, y=200, anchorX=0, anchorY=0.5),
            Text("text_caption_2", tr("和猫咪一起度过了"), 26, CAPTION, x=20, y=100, anchorX=0, anchorY=0.5),
            Text("text_value_2", "1", 44, FIGURE, x=520, y=100, anchorX=1, anchorY=0.5),
            Text("label_days", tr("天"), 26, CAPTION, x=528, y=100, anchorX=0, anchorY=0.5))
    icon = Panel("panel_icon", width=640, height=760, y=710)
    icon.add(Text("text_caption_3", tr("迎接过的猫咪"), 26, CAPTION, x=20, y=730, anchorX=0, anchorY=0.5))
    for i in range(15):
        icon.add(Sprite(f"cat_icon_{i + 1}", "image_ext/ui/icon_cat_mini/cat_secret.png", x=80 + (i % 5) * 120,
                        y=650 - (i // 5) * 100))
    icon.add(Text("text_caption_4", tr("打开的日记"), 26, CAPTION, x=20, y=370, anchorX=0, anchorY=0.5))
    for i in range(15):
        icon.add(Sprite(f"story_icon_{i + 1}", "image_ext/story/mini/story_secret.png", x=80 + (i % 5) * 120,
                        y=290 - (i // 5) * 100))
    bottom = Panel("panel_bottom", width=640, height=700, y=0)
    rows = [("5", [tr("摸摸猫咪的次数")]), ("6", [tr("摸出来的毛毛球")]), ("7", [tr("收集的毛毛球总数")]),
            ("8", [tr("一次拥有的"), tr("最多毛毛球")]), ("9", [tr("每次摸摸的"), tr("毛毛球数")]), ("10", [tr("每30秒自动"), tr("掉落的毛毛球")])]
    for k, (num, caps) in enumerate(rows):
        y = 650 - k * 112
        if len(caps) == 1:
            bottom.add(Text(f"text_caption_{num}", caps[0], 26, CAPTION, x=20, y=y, anchorX=0, anchorY=0.5))
        else:
            bottom.add(Text(f"text_caption_{num}_1", caps[0], 24, CAPTION, x=20, y=y + 16, anchorX=0, anchorY=0.5),
                       Text(f"text_caption_{num}_2", caps[1], 24, CAPTION, x=20, y=y - 16, anchorX=0, anchorY=0.5))
        bottom.add(Text(f"text_value_{num}", "0", 28, BROWN, x=620, y=y, anchorX=1, anchorY=0.5))
    base = Panel("panel_base", top, icon, bottom, width=640, height=1720)
    return Layout("record_layer",
                  menu_panel(),
                  Text("text_title", tr("游戏记录"), 38, BROWN, x=360, y=1070),
                  ListView("listview", base, x=40, y=170, width=640, height=860),
                  back_button(650, 1090),
                  Button("button_facebook", in_language("image/ui/main/button_share_a.png"), x=80, y=1090, visible=False),
                  Button("button_twitter", "image/ui/main/button_share_b.png", x=190, y=1090, visible=False))


SLOT_LABELS = ["墙纸", "窗户", "墙上", "架子", "左后", "右后", "左边", "右边", "前1", "前2", "前3", "前4"]


def rearranging_layer():
    board = Node("board", ImageView("board_bg", PANEL, x=360, y=210, width=716, height=420, scale9=True,
                                    capInsets="40,40,40,40"))
    for s in range(12):
        x = 65 + (s % 6) * 118
        y = 372 if s < 6 else 288
        board.add(Button(f"button{s + 1:02d}", "image/ui/common/btn_slot.png", "image/ui/common/btn_slot_pressed.png",
                         "image/ui/common/btn_slot_chosen.png", tr(SLOT_LABELS[s]), 26, x=x, y=y))
    board.add(ListView("listview", x=12, y=20, width=696, height=226, direction="horizontal", itemMargin=10))
    return Layout("rearranging_layer",
                  Panel("top_bar", width=720, height=150, y=1130, backgroundColor="#6e4520"),
                  Text("text_title", tr("房间布置"), 38, "#ffffff", x=360, y=1205),
                  button("button_cancel", "grey", tr("取消"), 120, 1205, small=True),
                  button("button_ok", "green", tr("完成"), 600, 1205, small=True),
                  board)


# every layout of a language folder, by file name
LANGUAGE_LAYOUTS = {
    "main_kedama_board_layer.csb": main_kedama_board_layer,
    "main_kedama_board_icon_layer.csb": main_kedama_board_icon_layer,
    "kedama_board_layer.csb": kedama_board_layer,
    "main_ui_layer.csb": main_ui_layer,
    "main_sns_layer.csb": main_sns_layer,
    "boost_banner1_layer.csb": boost_banner1_layer,
    "boost_sns_layer.csb": boost_sns_layer,
    "review_dialog_layer.csb": review_dialog_layer,
    "new_goods_make_finish_layer.csb": new_goods_make_finish_layer,
    "simple_tutorial_layer.csb": simple_tutorial_layer,
    "cat_layer.csb": cat_layer,
    "cat_item_node.csb": cat_item_node,
    "goods_layer.csb": goods_layer,
    "goods_item_node.csb": goods_item_node,
    "story_layer.csb": story_layer,
    "story_item_node.csb": story_item_node,
    "story_unlock_layer.csb": story_unlock_layer,
    "record_layer.csb": record_layer,
    "rearranging_layer.csb": rearranging_layer,
    "menu_layer.csb": menu_layer,
    "setting_sound_and_notify_layer.csb": setting_sound_and_notify_layer,
    "setting_language_layer.csb": setting_language_layer,
    "setting_language_confirm_layer.csb": setting_language_confirm_layer,
    "howto_layer.csb": howto_layer,
    "howto_item_node.csb": howto_item_node,
    "credit_layer.csb": credit_layer,
}


def all_layouts():
    out = {
        COMMON + "main_room_layer.csb": main_room_layer(),
        COMMON + "effect_cleaning.csb": effect_cleaning(),
        COMMON + "effect_boost.csb": effect_boost(),
        COMMON + "dream_balloon.csb": dream_balloon(),
        COMMON + "dream_omen.csb": dream_omen(),
        COMMON + "dialog_bg_layer.csb": dialog_bg_layer(),
    }
    for language in LANGUAGES:
        with generating(language):
            for name, make in LANGUAGE_LAYOUTS.items():
                out[local(name)] = make()
    for n in cats.CATS:
        out[COMMON + f"cat{n:02d}.csb"] = cat_layout(n)
    return out


def all_layout_documents():
    return {path: document(root) for path, root in all_layouts().items()}


# ---- whole screens, for looking at the content ---------------------------------------------------

def _file(path, **a):
    return El("File", None, (), path=path, **a)


def screen_compositions():
    """Screens put together the way the game stacks its layouts (room, cat, board, menus), as
    layout files that nest the real ones. Only the contact sheet uses them."""
    cat = 5
    geo = cat_geometry(cat)
    cx, cy = CATS_POSITION
    dream = (cx + CAT_FEET_X + 0.9 * geo["dream"][0], cy + 0.9 * geo["dream"][1])
    room = [_file(COMMON + "main_room_layer.csb"), _file(COMMON + f"cat{cat:02d}.csb", x=cx, y=cy)]
    home = Layout("home_screen", *room,
                  _file(COMMON + "dream_balloon.csb", x=dream[0], y=dream[1]),
                  _file(local("main_kedama_board_layer.csb"), x=BOARD_POSITION[0], y=BOARD_POSITION[1]),
                  _file(local("main_kedama_board_icon_layer.csb")),
                  _file(local("boost_banner1_layer.csb")),
                  _file(local("main_ui_layer.csb")))
    out = {"home_screen.csb": home}
    for name, panel, item in (("cat_menu_screen", "cat_layer", "cat_item_node"),
                              ("goods_menu_screen", "goods_layer", "goods_item_node")):
        menu = _file(local(panel + ".csb"))
        out[name + ".csb"] = Layout(name, *room, _file(local("kedama_board_layer.csb")),
                                    _file(local("main_kedama_board_icon_layer.csb")), menu,
                                    _file(local("main_ui_layer.csb")))
    out["menu_screen.csb"] = Layout("menu_screen", *room, _file(local("kedama_board_layer.csb")),
                                    _file(local("menu_layer.csb")), _file(local("main_ui_layer.csb")))
    out["rearranging_screen.csb"] = Layout("rearranging_screen", _file(COMMON + "main_room_layer.csb"),
                                           _file(local("rearranging_layer.csb")))
    out["settings_screen.csb"] = Layout("settings_screen", *room, _file(local("menu_layer.csb")),
                                        _file(COMMON + "dialog_bg_layer.csb"),
                                        _file(local("setting_sound_and_notify_layer.csb")))
    return {k: document(v) for k, v in out.items()}
