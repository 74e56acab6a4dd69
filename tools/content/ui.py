"""Buttons, boards, badges, panels, the reward module's pictures, story, tutorial and how-to pictures
and the title logo. Every function returns a complete SVG document."""

from svgkit import (OUTLINE, blob_path, circle, ellipse, fmt, g, heart_path, line, linear_gradient,
                    path, polygon, rect, shade, star_points, svg, text)
import cats
import goods
import scenery
from languages import tr

COLOURS = {"orange": "#f7a541", "green": "#7cc96b", "blue": "#5fb3e8", "pink": "#f58fb0", "grey": "#b8b0a6",
           "brown": "#b98654", "red": "#ea6a5a"}


def pill(w, h, colour, label="", size=None, pressed=False):
    """A chunky rounded button with a lighter top and a darker lip underneath."""
    base = shade(colour, 0.85) if pressed else colour
    lip = shade(colour, 0.65)
    r = min(h / 2, 40)
    body = rect(3, 9, w - 6, h - 12, rx=r, fill=lip, stroke=OUTLINE, stroke_width=4)
    body += rect(3, 3 + (4 if pressed else 0), w - 6, h - 14, rx=r, fill=base, stroke=OUTLINE, stroke_width=4)
    body += rect(18, 10 + (4 if pressed else 0), w - 36, (h - 14) * 0.28, rx=(h - 14) * 0.14, fill="#ffffff",
                 opacity=0.35)
    if label:
        fs = size or h * 0.42
        body += text(w / 2, h / 2 + fs * 0.32 + (2 if pressed else -2), label, fs, fill="#ffffff", stroke=lip,
                     stroke_width=fs / 6, max_width=w - 36)
    return svg(w, h, body)


def round_button(s, colour, glyph, pressed=False):
    base = shade(colour, 0.85) if pressed else colour
    body = circle(s / 2, s / 2 + 3, s / 2 - 4, fill=shade(colour, 0.65), stroke=OUTLINE, stroke_width=4)
    body += circle(s / 2, s / 2 - (0 if pressed else 2), s / 2 - 6, fill=base, stroke=OUTLINE, stroke_width=4)
    body += glyph
    return svg(s, s, body)


def close_glyph(s):
    c, d = s / 2, s * 0.18
    return (line(c - d, c - d, c + d, c + d, stroke="#ffffff", stroke_width=s * 0.11, stroke_linecap="round")
            + line(c + d, c - d, c - d, c + d, stroke="#ffffff", stroke_width=s * 0.11, stroke_linecap="round"))


def arrow(w, h, left):
    pts = [(w * 0.75, 10), (w * 0.2, h / 2), (w * 0.75, h - 10)] if left else [(w * 0.25, 10), (w * 0.8, h / 2), (w * 0.25, h - 10)]
    body = polygon([(x, y + 4) for x, y in pts], fill="#d9782a", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    body += polygon(pts, fill="#f7a541", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    return svg(w, h, body)


def panel(s=120, fill="#fff8ec", border="#e0b98a"):
    """A rounded panel for nine-slice stretching: corners fit in 40-point insets."""
    body = rect(4, 4, s - 8, s - 8, rx=30, fill=fill, stroke=border, stroke_width=6)
    return svg(s, s, body)


def badge(w, h, colour, label, size=None):
    fs = size or h * 0.55
    body = rect(2, 2, w - 4, h - 4, rx=h / 2 - 2, fill=colour, stroke="#ffffff", stroke_width=4)
    body += text(w / 2, h / 2 + fs * 0.35, label, fs, fill="#ffffff", max_width=w - 16)
    return svg(w, h, body)


def kedama_icon(s=48):
    fb, fd = scenery.hairball_frame("#f5a54c", 2, s=44)
    return svg(s, s, g(fb, transform=f"scale({fmt(s / 44)})"), fd)


def hukidashi(w, h, fill):
    """A speech balloon with its tail at the lower left, pointing at the row's cat or goods icon."""
    body = rect(22, 4, w - 26, h - 8, rx=28, fill=fill, stroke="#d9b48a", stroke_width=4)
    ty = h * 0.6
    body += polygon([(24, ty - 16), (2, ty + 4), (24, ty + 8)], fill=fill, stroke="#d9b48a", stroke_width=4,
                    stroke_linejoin="round")
    body += rect(22, ty - 18, 8, 30, fill=fill)
    return svg(w, h, body)


def menu_tab(kind, label):
    """The four buttons along the bottom of the room."""
    w, h = 160, 140
    colour = {"home": "#f7a541", "cat": "#f58fb0", "item": "#7cc96b", "memo": "#5fb3e8"}[kind]
    body = rect(6, 12, w - 12, h - 16, rx=30, fill=shade(colour, 0.65), stroke=OUTLINE, stroke_width=4)
    body += rect(6, 6, w - 12, h - 18, rx=30, fill=colour, stroke=OUTLINE, stroke_width=4)
    cx, cy = w / 2, 56
    if kind == "home":
        body += polygon([(cx - 38, cy), (cx, cy - 32), (cx + 38, cy)], fill="#ffffff", stroke=OUTLINE, stroke_width=4,
                        stroke_linejoin="round")
        body += rect(cx - 28, cy - 2, 56, 36, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
        body += rect(cx - 9, cy + 12, 18, 22, fill="#f7a541", stroke=OUTLINE, stroke_width=3)
    elif kind == "cat":
        h_, hc = cats.head_svg(5, "joy")
        body = "<defs>" + hc + "</defs>" + body + g(h_, transform=f"translate({cx - 46},{cy - 44}) scale(0.36)")
    elif kind == "item":
        body += g(goods.drawing(7), transform=f"translate({cx - 48},{cy - 38}) scale(0.5)")
    else:
        body += rect(cx - 30, cy - 34, 60, 72, rx=6, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
        for k in range(3):
            body += line(cx - 18, cy - 16 + k * 18, cx + 18, cy - 16 + k * 18, stroke="#5fb3e8", stroke_width=4,
                         stroke_linecap="round")
    body += text(cx, h - 22, label, 30, fill="#ffffff", stroke=shade(colour, 0.6), stroke_width=6, max_width=w - 24)
    return svg(w, h, body)


def menu_tile(label, icon):
    w, h = 300, 140
    body = rect(4, 10, w - 8, h - 14, rx=28, fill="#e0b98a", stroke=OUTLINE, stroke_width=4)
    body += rect(4, 4, w - 8, h - 16, rx=28, fill="#fff8ec", stroke=OUTLINE, stroke_width=4)
    body += g(icon, transform="translate(22,22)")
    body += text(190, h / 2 + 10, label, 34, fill="#7a4a2a", max_width=180)
    return svg(w, h, body)


def tile_icon(kind):
    """84 x 84 icons for the game menu's tiles."""
    c = 42
    if kind == "notify_sound":
        return (path(f"M{c - 26},{c - 12} L{c - 10},{c - 12} L{c + 10},{c - 30} L{c + 10},{c + 30} L{c - 10},{c + 12} L{c - 26},{c + 12} Z",
                     fill="#f7a541", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
                + path(f"M{c + 20},{c - 16} q14,16 0,32", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round"))
    if kind == "language":
        return (circle(c, c, 34, fill="#7ac7ff", stroke=OUTLINE, stroke_width=4)
                + ellipse(c, c, 14, 34, fill="none", stroke=OUTLINE, stroke_width=3) + line(c - 34, c, c + 34, c, stroke=OUTLINE, stroke_width=3))
    if kind == "iap":
        return (rect(c - 30, c - 10, 60, 44, rx=6, fill="#f58fb0", stroke=OUTLINE, stroke_width=4)
                + rect(c - 34, c - 24, 68, 16, rx=4, fill="#ea6a5a", stroke=OUTLINE, stroke_width=4)
                + rect(c - 6, c - 24, 12, 58, fill="#ffd35a"))
    if kind == "record":
        return (rect(c - 30, c - 34, 60, 70, rx=6, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
                + rect(c - 20, c + 4, 10, 20, fill="#7cc96b") + rect(c - 5, c - 10, 10, 34, fill="#f7a541")
                + rect(c + 10, c - 20, 10, 44, fill="#5fb3e8"))
    if kind == "diary":
        return (rect(c - 30, c - 34, 60, 70, rx=6, fill="#f7a541", stroke=OUTLINE, stroke_width=4)
                + rect(c - 30, c - 34, 12, 70, fill="#d9782a") + path(heart_path(c + 6, c, 14), fill="#ffffff"))
    if kind == "howto":
        return circle(c, c, 34, fill="#7cc96b", stroke=OUTLINE, stroke_width=4) + text(c, c + 16, "?", 48, fill="#ffffff")
    if kind == "rearrange":
        return (rect(c - 32, c - 28, 64, 56, rx=6, fill="#fbecd3", stroke=OUTLINE, stroke_width=4)
                + rect(c - 32, c + 8, 64, 20, fill="#d9a56f") + rect(c - 14, c - 16, 28, 20, fill="#8fd3ff", stroke=OUTLINE, stroke_width=3))
    return (polygon(star_points(c, c, 34, 15), fill="#ffd35a", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"))


def switch(on):
    w, h = 170, 80
    colour = "#7cc96b" if on else "#c9bfb4"
    body = rect(4, 4, w - 8, h - 8, rx=(h - 8) / 2, fill=colour, stroke=OUTLINE, stroke_width=4)
    kx = w - 42 if on else 42
    body += circle(kx, h / 2, 28, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
    return svg(w, h, body)


def notify_icon(on):
    """The settings' cat: wide awake with a bell when reminders are on, asleep when they are off."""
    hd, hc = cats.head_svg(5, "open" if on else "sleep")
    body = circle(70, 70, 66, fill="#fff1d6" if on else "#e9e4ee", stroke="#e8c9a0", stroke_width=4)
    body += g(hd, transform="translate(12,20) scale(0.45)")
    if on:
        body += path("M104,22 q14,0 14,18 l4,12 h-36 l4,-12 q0,-18 14,-18 Z", fill="#ffd35a", stroke=OUTLINE, stroke_width=3)
    else:
        body += text(112, 40, "z", 26, fill="#8c7ac9") + text(124, 24, "z", 18, fill="#8c7ac9")
    return svg(140, 140, body, hc)


def board(w=640, h=120):
    """The hairball counter board at the top of the room; the basket sits on its left end."""
    body = rect(4, 10, w - 8, h - 14, rx=40, fill="#a86f35", stroke=OUTLINE, stroke_width=5)
    body += rect(4, 4, w - 8, h - 16, rx=40, fill="#d99a5b", stroke=OUTLINE, stroke_width=5)
    body += rect(118, 20, w - 142, h - 48, rx=26, fill="#fff8ec", stroke=OUTLINE, stroke_width=4)
    return svg(w, h, body)


def basket(s=110):
    body = ellipse(s / 2, s * 0.42, s * 0.42, s * 0.16, fill="#8f5d2c", stroke=OUTLINE, stroke_width=4)
    for i, (x, col) in enumerate(((s * 0.36, "#f5a54c"), (s * 0.6, "#b9bac4"), (s * 0.48, "#f4ede2"))):
        body += path(blob_path(x, s * 0.36 - (i == 2) * 8, 16, i + 40, 10, 0.14), fill=col, stroke=OUTLINE, stroke_width=3)
    body += path(f"M{s * 0.08},{s * 0.42} L{s * 0.92},{s * 0.42} L{s * 0.8},{s * 0.92} L{s * 0.2},{s * 0.92} Z",
                 fill="#c98c4d", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    for k in range(4):
        body += line(s * (0.28 + k * 0.15), s * 0.46, s * (0.3 + k * 0.13), s * 0.88, stroke="#a86f35", stroke_width=3)
    return svg(s, s, body)


def boost_button():
    s = 150
    body = circle(s / 2, s / 2 + 4, s / 2 - 6, fill="#c0392b", stroke=OUTLINE, stroke_width=5)
    body += circle(s / 2, s / 2, s / 2 - 8, fill="#ea6a5a", stroke=OUTLINE, stroke_width=5)
    body += g(scenery.dream_svg("dream_roket.png", 180).split("</defs>")[1].replace("</svg>\n", ""),
              transform="translate(30,8) scale(0.5)")
    body += text(s / 2, s - 26, tr("加速"), 34, fill="#ffffff", stroke="#a02a1e", stroke_width=6, max_width=s - 30)
    return svg(s, s, body)


def speech(w, h, label, fill="#ffffff", size=30):
    body = rect(4, 4, w - 8, h - 30, rx=26, fill=fill, stroke=OUTLINE, stroke_width=4)
    body += polygon([(w / 2 - 16, h - 28), (w / 2, h - 4), (w / 2 + 16, h - 28)], fill=fill, stroke=OUTLINE,
                    stroke_width=4, stroke_linejoin="round")
    body += rect(w / 2 - 14, h - 34, 28, 8, fill=fill)
    body += text(w / 2, (h - 26) / 2 + size * 0.38, label, size, fill="#c0392b", max_width=w - 30)
    return svg(w, h, body)


def frame(s, on):
    col = "#f7a541" if on else "#e0cdb4"
    body = rect(6, 6, s - 12, s - 12, rx=30, fill="#fff8ec", stroke=col, stroke_width=10 if on else 6)
    if on:
        # On the ring's corner, outside the 170-point option icon drawn over the frame.
        body += polygon(star_points(s - 16, 16, 15, 6.5), fill="#ffd35a", stroke=OUTLINE, stroke_width=3)
    return svg(s, s, body)


def question_icon(s=170):
    body = circle(s / 2, s / 2, s / 2 - 6, fill="#efe6da", stroke="#d8c4a8", stroke_width=4)
    body += text(s / 2, s / 2 + 28, "?", 84, fill="#b59f86")
    return svg(s, s, body)


def inbox_icon(s=170):
    """The empty place: nothing stands here."""
    body = circle(s / 2, s / 2, s / 2 - 6, fill="#fff6e6", stroke="#e8c9a0", stroke_width=4, stroke_dasharray="14 10")
    body += line(s * 0.32, s * 0.32, s * 0.68, s * 0.68, stroke="#d8c4a8", stroke_width=10, stroke_linecap="round")
    body += line(s * 0.68, s * 0.32, s * 0.32, s * 0.68, stroke="#d8c4a8", stroke_width=10, stroke_linecap="round")
    return svg(s, s, body)


def lock_icon(s=60):
    body = path(f"M{s * 0.3},{s * 0.46} V{s * 0.3} a{s * 0.2},{s * 0.2} 0 0 1 {s * 0.4},0 V{s * 0.46}", fill="none",
                stroke=OUTLINE, stroke_width=6)
    body += rect(s * 0.16, s * 0.42, s * 0.68, s * 0.5, rx=8, fill="#ffd35a", stroke=OUTLINE, stroke_width=4)
    body += circle(s / 2, s * 0.64, 5, fill=OUTLINE)
    return svg(s, s, body)


def cloud(w=220, h=140):
    """White with a dark blue outline over a shadow: it reads on a sky of any colour."""
    shape = blob_path(w / 2, h / 2 + 2, 58, 21, 11, 0.16)
    spread = f"scale(1.5,1) translate({-w / 6},0)"
    body = path(shape, fill="#2f5d8a", opacity=0.35, transform=f"translate(0,7) {spread}")
    body += path(shape, fill="#ffffff", stroke="#3f73a8", stroke_width=5, transform=spread)
    return svg(w, h, body)


def shop_icon(i, s=160):
    body = circle(s / 2, s / 2, s / 2 - 4, fill="#fff1d6", stroke="#e8c9a0", stroke_width=4)
    if i == 0:
        body += circle(s / 2, s / 2 + 14, 30, fill="#f6a3b5", stroke=OUTLINE, stroke_width=4)
        for dx in (-32, -11, 11, 32):
            body += circle(s / 2 + dx, s / 2 - 26 - (abs(dx) < 20) * 8, 12, fill="#f6a3b5", stroke=OUTLINE, stroke_width=3.5)
        body += text(s / 2, s - 20, "∞", 34, fill="#c0392b")
    elif i == 1:
        # More hairballs for every cat: a cat's head, then "×2-5" over a heap of hairballs.
        for k, (x, y) in enumerate(((62, 112), (100, 112), (81, 86))):
            fb, _ = scenery.hairball_frame("#f5a54c", k + 1)
            body += g(fb, transform=f"translate({x - 26},{y - 26}) scale(1.2)")
        hd, hc = cats.head_svg(5, "joy")
        body = "<defs>" + hc + "</defs>" + body + g(hd, transform="translate(26,22) scale(0.17)")
        body += text(s / 2 + 22, 62, "×2-5", 30, fill="#c0392b", stroke="#fff1d6", stroke_width=6)
    elif i == 2:
        body += g(scenery.room_icon_svg(5, 110).split("</defs>")[1].replace("</svg>\n", ""), transform="translate(25,25)")
        body = "<defs>" + scenery.room_icon_svg(5, 110).split("<defs>")[1].split("</defs>")[0] + "</defs>" + body
    else:
        body += g(scenery.room_icon_svg(6, 110).split("</defs>")[1].replace("</svg>\n", ""), transform="translate(25,25)")
        body = "<defs>" + scenery.room_icon_svg(6, 110).split("<defs>")[1].split("</defs>")[0] + "</defs>" + body
    return svg(s, s, body)


def shop_background():
    defs = linear_gradient("shopbg", [(0, "#ffe3b8"), (1, "#ffc9d6")])
    body = rect(0, 0, 720, 1280, fill="url(#shopbg)")
    for j, y in enumerate(range(60, 1280, 140)):
        for x in range(60 + (j % 2) * 70, 720, 140):
            body += path(heart_path(x, y, 12), fill="#ffffff", opacity=0.35)
    return svg(720, 1280, body, defs)


def shop_frame():
    w, h = 680, 1060
    body = rect(6, 70, w - 12, h - 80, rx=40, fill="#fff8ec", stroke="#c98c4d", stroke_width=8)
    body += rect(w / 2 - 180, 10, 360, 100, rx=50, fill="#f58fb0", stroke=OUTLINE, stroke_width=5)
    body += text(w / 2, 78, tr("奖励商店"), 50, fill="#ffffff", stroke="#c0587c", stroke_width=8, max_width=330)
    return svg(w, h, body)


def ad_dialog():
    w, h = 600, 440
    body = rect(6, 6, w - 12, h - 12, rx=40, fill="#fff8ec", stroke="#c98c4d", stroke_width=8)
    hd, hc = cats.head_svg(5, "joy")
    # Small and high: the offer's text is drawn 80 points above the centre, just below it.
    body += g(hd, transform="translate(256,10) scale(0.4)")
    return svg(w, h, body, hc)


def paw_mark(s=44):
    """The shop's name mark. The shop centres it where the item's name begins, so the paw is drawn
    in the left half of a canvas twice as wide and ends just before the name's first character."""
    body = ellipse(s / 2, s * 0.64, s * 0.24, s * 0.2, fill="#f58fb0")
    for dx, dy in ((-0.28, 0.3), (-0.1, 0.16), (0.1, 0.16), (0.28, 0.3)):
        body += circle(s / 2 + dx * s, dy * s + 4, s * 0.09, fill="#f58fb0")
    return svg(2 * s + 8, s, body)


def more_games(i):
    s = 160
    colour = "#7ac7ff" if i == 1 else "#7cc96b"
    body = rect(8, 8, s - 16, s - 16, rx=36, fill=colour, stroke=OUTLINE, stroke_width=5)
    hd, hc = cats.head_svg(3 if i == 1 else 9, "joy")
    body += g(hd, transform="translate(28,30) scale(0.4)")
    body += polygon(star_points(s - 34, 34, 16, 7), fill="#ffd35a", stroke=OUTLINE, stroke_width=3)
    return svg(s, s, body, hc)


# ---- pictures for stories, tutorial and how-to -------------------------------------------------

STORY_CATS = [5, 6, 1, 3, 9, 7, 2, 4, 8, 10, 11, 12, 13, 14, 15]
STORY_EYES = {2: "sleep", 10: "sleep", 3: "open", 12: "open", 14: "open"}


def _scene_bg(w, h, room=1):
    wall, pat, kind, floor, _ = scenery.ROOMS[room]
    return rect(0, 0, w, h * 0.62, fill=wall) + rect(0, h * 0.62, w, h * 0.38, fill=floor)


def story_picture(i):
    w, h = 480, 360
    n = STORY_CATS[i]
    fc, defs = cats.full_cat(n, STORY_EYES.get(i, "joy"))
    body = _scene_bg(w, h, 1 + i % 4)
    gw, gh = goods.SIZES[i + 1]
    s = min(170 / gw, 200 / gh)
    body += g(goods.drawing(i + 1), transform=f"translate({fmt(330 - gw * s / 2)},{fmt(312 - gh * s)}) scale({fmt(s)})")
    # A whole cat is 400 tall with its feet at the bottom: they stand on the floor, clear of the frame.
    body += g(fc, transform="translate(44,44) scale(0.64)")
    if i == 6:
        fc2, d2 = cats.full_cat(4, "joy")
        defs += d2
        body += g(fc2, transform="translate(176,110) scale(0.52)")
    frame_ = rect(4, 4, w - 8, h - 8, rx=24, fill="none", stroke="#c98c4d", stroke_width=8)
    return svg(w, h, f'<g clip-path="url(#sc{i})">{body}</g>' + frame_,
               defs + f'<clipPath id="sc{i}"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="24"/></clipPath>')


def story_mini(i):
    s = 80
    gw, gh = goods.SIZES[i + 1]
    k = min(56 / gw, 56 / gh)
    body = rect(2, 2, s - 4, s - 4, rx=16, fill="#fff6e6", stroke="#c98c4d", stroke_width=4)
    body += g(goods.drawing(i + 1), transform=f"translate({fmt((s - gw * k) / 2)},{fmt((s - gh * k) / 2)}) scale({fmt(k)})")
    return svg(s, s, body)


def _finger(x, y, s=1.0):
    return g(path("M0,0 q10,-4 14,6 l6,40 q4,24 -14,30 l-22,0 q-14,-6 -14,-26 l0,-26 q2,-8 10,-4 l6,12 Z",
                  fill="#ffe0c8", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round"),
             transform=f"translate({fmt(x)},{fmt(y)}) scale({fmt(s)})")


def _balls(xs, y, colour="#f5a54c"):
    out = ""
    for k, x in enumerate(xs):
        fb, _ = scenery.hairball_frame(colour, 1 + k % 3)
        out += g(fb, transform=f"translate({x},{y + (k % 2) * 10})")
    return out


def tutorial_picture(step):
    w, h = 400, 300
    body = _scene_bg(w, h)
    defs = ""
    if step == 1:
        fc, defs = cats.full_cat(5, "joy")
        body += g(fc, transform="translate(40,30) scale(0.62)") + _balls((240, 290, 330), 220)
        body += _finger(250, 90) + path("M226,70 q-10,-14 -2,-28 M246,64 q0,-16 12,-24", fill="none", stroke="#f7a541",
                                        stroke_width=5, stroke_linecap="round")
    elif step == 2:
        fc, defs = cats.full_cat(5, "joy")
        body += g(fc, transform="translate(40,30) scale(0.62)")
        body += polygon([(300, 60), (350, 130), (320, 130), (320, 200), (280, 200), (280, 130), (250, 130)],
                        fill="#7cc96b", stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    elif step == 3:
        fc, defs = cats.full_cat(5, "sleep")
        body += g(fc, transform="translate(30,30) scale(0.62)") + text(170, 70, "Zz", 40, fill="#8c7ac9")
        body += _balls((230, 270, 310, 350), 230)
        body += path("M220,200 q80,-50 160,0", fill="none", stroke="#f7a541", stroke_width=6, stroke_dasharray="12 10",
                     stroke_linecap="round") + _finger(330, 150)
    else:
        body += g(goods.drawing(1), transform="translate(125,50) scale(1.0)")
        for x, y in ((90, 70), (300, 90), (110, 210), (290, 220)):
            body += polygon(star_points(x, y, 20, 8), fill="#ffd35a", stroke=OUTLINE, stroke_width=3)
    frame_ = rect(4, 4, w - 8, h - 8, rx=24, fill="none", stroke="#c98c4d", stroke_width=8)
    return svg(w, h, body + frame_, defs)


def howto_picture(page, k):
    w, h = 300, 240
    body = _scene_bg(w, h, 1 + page % 4)
    defs = ""
    cat_no = [5, 1, 6, 3, 9, 7][page]
    if (page, k) in ((0, 1), (1, 1), (2, 2), (4, 1)):
        fc, defs = cats.full_cat(cat_no, "joy" if page != 1 else "open")
        body += g(fc, transform="translate(84,14) scale(0.5)")
        if page == 0:
            body += _finger(190, 70, 0.8)
        if page == 4:
            # the balloon as the room shows it, with the dream inside (a 260 x 250 canvas, its
            # cloud centred at 130, 104)
            body += g(svg_inner(scenery.balloon_svg()) +
                      g(svg_inner(scenery.dream_svg("dream_fish.png", 150)), transform="translate(55,29)"),
                      transform="translate(186,14) scale(0.38)")
    elif (page, k) == (0, 2):
        body += _balls((40, 90, 140, 190), 160) + path("M30,150 q120,-60 240,0", fill="none", stroke="#f7a541",
                                                       stroke_width=6, stroke_dasharray="12 10")
        body += g(basket().split("</defs>")[1].replace("</svg>\n", ""), transform="translate(180,10) scale(0.8)")
    elif (page, k) == (1, 2):
        body += text(150, 120, "200", 70, fill="#d9782a", stroke="#ffffff", stroke_width=8)
        body += text(150, 190, tr("+20 / 30秒"), 34, fill="#7a4a2a", max_width=270)
    elif (page, k) == (2, 1):
        body += g(svg_inner(cats.mood_icon(cat_no, 1)), transform="translate(20,40)")
        body += g(svg_inner(pill(150, 70, COLOURS["green"], tr("升级"))), transform="translate(140,85)")
        defs += cats.head(cat_no)[1]
    elif (page, k) == (3, 1):
        body += g(goods.drawing(7), transform="translate(60,40)") + text(240, 70, tr("30秒"), 34, fill="#7a4a2a")
    elif (page, k) == (3, 2):
        body += g(svg_inner(story_mini(0)), transform="translate(40,60) scale(1.6)")
        body += path(heart_path(220, 110, 30), fill="#f58fb0", stroke=OUTLINE, stroke_width=4)
    elif (page, k) == (4, 2):
        body += g(svg_inner(boost_button()), transform="translate(75,30)") + text(150, 220, "×2", 40, fill="#c0392b")
    elif (page, k) == (5, 1):
        body += g(svg_inner(scenery.window_svg(7, 150)), transform="translate(75,20)")
        defs += '<linearGradient id="sky7" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d2757"/><stop offset="1" stop-color="#3a4a8a"/></linearGradient>'
        defs += '<clipPath id="wclip7"><rect x="14" y="14" width="122" height="122" rx="8"/></clipPath>'
        body += _balls((40, 100, 160, 220), 180)
    else:
        body += g(svg_inner(frame(170, True)), transform="translate(20,40) scale(0.9)")
        body += g(svg_inner(goods.icon_svg(15)), transform="translate(30,50) scale(0.8)")
        body += g(svg_inner(frame(170, False)), transform="translate(160,40) scale(0.9)")
        body += g(svg_inner(goods.icon_svg(3)), transform="translate(170,50) scale(0.8)")
    frame_ = rect(4, 4, w - 8, h - 8, rx=20, fill="none", stroke="#c98c4d", stroke_width=6)
    return svg(w, h, f'<g clip-path="url(#hc)">{body}</g>' + frame_,
               defs + f'<clipPath id="hc"><rect x="4" y="4" width="{w - 8}" height="{h - 8}" rx="20"/></clipPath>')


def svg_inner(doc):
    """The drawing of a complete SVG document without its wrapper (its defs must be supplied)."""
    return doc.split("</defs>", 1)[1].rsplit("</svg>", 1)[0]


def logo():
    w, h = 640, 520
    defs = ""
    body = ellipse(w / 2, 300, 300, 190, fill="#fff1d6", stroke="#e8c9a0", stroke_width=6)
    for k, n in enumerate((1, 5, 3)):
        hd, hc = cats.head_svg(n, "joy" if k != 1 else "open")
        defs += hc
        body += g(hd, transform=f"translate({110 + k * 150},{40 + (k == 1) * -20}) scale(0.55)")
    body += text(w / 2, 330, tr("毛毛球"), 110, fill="#f7a541", stroke="#7a4a2a", stroke_width=14, max_width=w - 40)
    body += text(w / 2, 430, tr("猫咪小屋"), 76, fill="#f58fb0", stroke="#7a4a2a", stroke_width=11, max_width=w - 60)
    body += _balls((90, 500, 540), 440)
    return svg(w, h, body, defs)


def svg_doc_line():
    """The thin divider between the reward shop's items."""
    body = rect(0, 2, 560, 6, rx=3, fill="#e0b98a")
    return svg(560, 10, body)
