"""The fifteen cats: their looks, and their drawings as separate parts.

A cat is drawn from parts so the layouts can animate it: body, tail, head (with ears, markings,
nose and mouth), eyes in three states (open, joy, sleep), two front paws and a raised paw for
grooming. Each part is an SVG fragment on a fixed canvas, so every cat layout places its parts the
same way; only colours, markings and build differ. Cats are keyed by cat number (1 to 15), the
number that names their assets.
"""

from svgkit import (OUTLINE, circle, clip, ellipse, fmt, g, heart_path, line, path, polygon, rect, shade,
                    star_points, svg)

# build: "kitten" (small body, big head), "normal", "fat" (wide body), "grand" (old and stately)
CATS = {
    1: dict(name="雪球", fur="#fbfaf7", dark="#e4dfd8", belly="#ffffff", eye="#6fb6f0",
            nose="#f7a1b2", pattern="plain", build="kitten"),
    2: dict(name="芝麻", fur="#a3a3a8", dark="#5f5f66", belly="#e9e7e4", eye="#8cc66a",
            nose="#e38d9c", pattern="tabby", build="kitten"),
    3: dict(name="煤球", fur="#34313a", dark="#1e1c22", belly="#45414c", eye="#f4d03f",
            nose="#6b5a62", pattern="plain", build="normal"),
    4: dict(name="奶牛", fur="#2f2c33", dark="#1d1b20", belly="#fbfaf7", eye="#9ad66a",
            nose="#f2a0ae", pattern="tuxedo", build="normal"),
    5: dict(name="小橘", fur="#f5a54c", dark="#d9782a", belly="#fff3e0", eye="#e0a526",
            nose="#f08c8c", pattern="tabby", build="normal"),
    6: dict(name="团子", fur="#b9bac4", dark="#8e8f9c", belly="#fdfdfd", eye="#7fa6d9",
            nose="#f0a0b0", pattern="bicolour", build="fat"),
    7: dict(name="大福", fur="#fdfbf6", dark="#f0a24a", belly="#fdfbf6", eye="#d9a323",
            nose="#f2a0ae", pattern="calico", build="fat", dark2="#3b3436"),
    8: dict(name="胖虎", fur="#b07d45", dark="#6e4522", belly="#f2dfc4", eye="#b9c94a",
            nose="#c9776d", pattern="tabby", build="fat"),
    9: dict(name="奶茶", fur="#f4e6cd", dark="#6d4c3c", belly="#fbf4e8", eye="#5aa8ea",
            nose="#8a6456", pattern="points", build="normal"),
    10: dict(name="蓝莓", fur="#7f8fa8", dark="#64738c", belly="#97a5bb", eye="#76c77a",
             nose="#8f8ea3", pattern="plain", build="normal"),
    11: dict(name="布丁", fur="#fffaf0", dark="#f6be5e", belly="#fffaf0", eye="#e49a2d",
             nose="#f5a0b5", pattern="patches", build="kitten"),
    12: dict(name="可可", fur="#7d4b2f", dark="#5a321e", belly="#b98c6a", eye="#f0b43c",
             nose="#5b3a30", pattern="plain", build="normal"),
    13: dict(name="老爷", fur="#aaa6a2", dark="#7c7874", belly="#eeeeee", eye="#d7b64a",
             nose="#b28382", pattern="grand", build="grand"),
    14: dict(name="桃子", fur="#f6d7c8", dark="#eab29c", belly="#fff4ee", eye="#72b2e8",
             nose="#f08aa0", pattern="bow", build="normal"),
    15: dict(name="星星", fur="#2e386b", dark="#1f2650", belly="#46528d", eye="#ffd35a",
             nose="#d98fb0", pattern="stars", build="normal"),
}

# Fixed part canvases (pixels = design points). The layouts rely on these sizes.
BODY_SIZE = (300, 230)
HEAD_SIZE = (260, 230)
EYES_SIZE = (180, 70)
TAIL_SIZE = (160, 180)
PAW_SIZE = (64, 44)
ARM_SIZE = (70, 110)
EMOTION_SIZE = (84, 84)

SW = 5  # outline width


def _body_dims(build):
    return {"kitten": (180, 158), "normal": (220, 196), "fat": (276, 200), "grand": (236, 204)}[build]


def body_top(n):
    """y of the body's top on the body canvas; the head overlaps it so the neck never shows."""
    return BODY_SIZE[1] - 6 - _body_dims(CATS[n]["build"])[1]


def body(n):
    c = CATS[n]
    cw, ch = BODY_SIZE
    w, h = _body_dims(c["build"])
    cx, base = cw / 2, ch - 6
    top = base - h
    d = (f"M{fmt(cx - w * 0.5)},{fmt(base)} "
         f"C{fmt(cx - w * 0.56)},{fmt(base - h * 0.55)} {fmt(cx - w * 0.3)},{fmt(top)} {fmt(cx)},{fmt(top)} "
         f"C{fmt(cx + w * 0.3)},{fmt(top)} {fmt(cx + w * 0.56)},{fmt(base - h * 0.55)} {fmt(cx + w * 0.5)},{fmt(base)} Z")
    cid = f"bodyclip{n}"
    marks = _body_marks(n, cx, base, w, h)
    belly = ellipse(cx, base - h * 0.38, w * 0.26, h * 0.36, fill=c["belly"])
    haunch = (ellipse(cx - w * 0.36, base - h * 0.2, w * 0.18, h * 0.22, fill=c["fur"], stroke=OUTLINE, stroke_width=SW - 1)
              + ellipse(cx + w * 0.36, base - h * 0.2, w * 0.18, h * 0.22, fill=c["fur"], stroke=OUTLINE, stroke_width=SW - 1))
    shadow = ellipse(cx, base - 2, w * 0.62, 10, fill="#000000", opacity=0.12)
    inner = g(path(d, fill=c["fur"]) + marks + belly, clip_path=f"url(#{cid})")
    body_svg = shadow + haunch + inner + path(d, fill="none", stroke=OUTLINE, stroke_width=SW)
    if c["pattern"] == "grand":
        body_svg += _bow_tie(cx, top + 18, "#7a3b8f")
    if c["pattern"] == "bow":
        body_svg += ellipse(cx, top + 14, w * 0.22, 9, fill="#f26d8f", stroke=OUTLINE, stroke_width=3)
    return body_svg, clip(cid, path(d))


def _body_marks(n, cx, base, w, h):
    c = CATS[n]
    p, dark = c["pattern"], c["dark"]
    top = base - h
    if p == "tabby":
        out = ""
        for i in range(4):
            y = top + h * (0.2 + 0.17 * i)
            out += path(f"M{fmt(cx - w * 0.6)},{fmt(y)} Q{fmt(cx - w * 0.38)},{fmt(y - 14)} {fmt(cx - w * 0.24)},{fmt(y + 4)}",
                        fill="none", stroke=dark, stroke_width=12, stroke_linecap="round")
            out += path(f"M{fmt(cx + w * 0.6)},{fmt(y)} Q{fmt(cx + w * 0.38)},{fmt(y - 14)} {fmt(cx + w * 0.24)},{fmt(y + 4)}",
                        fill="none", stroke=dark, stroke_width=12, stroke_linecap="round")
        return out
    if p == "calico":
        return (ellipse(cx - w * 0.35, top + h * 0.45, w * 0.25, h * 0.25, fill=c["dark"])
                + ellipse(cx + w * 0.38, top + h * 0.3, w * 0.2, h * 0.2, fill=c["dark2"])
                + ellipse(cx + w * 0.3, top + h * 0.85, w * 0.18, h * 0.15, fill=c["dark"]))
    if p == "patches":
        return (ellipse(cx + w * 0.3, top + h * 0.4, w * 0.24, h * 0.26, fill=dark)
                + ellipse(cx - w * 0.42, top + h * 0.8, w * 0.16, h * 0.16, fill=dark))
    if p == "bicolour":
        return path(f"M{fmt(cx - w)},{fmt(top)} L{fmt(cx + w)},{fmt(top)} L{fmt(cx + w)},{fmt(top + h * 0.42)} "
                    f"Q{fmt(cx)},{fmt(top + h * 0.62)} {fmt(cx - w)},{fmt(top + h * 0.42)} Z", fill=dark)
    if p == "points":
        return ellipse(cx, top + h * 0.05, w * 0.3, h * 0.2, fill=shade(dark, 1.6), opacity=0.5)
    if p == "stars":
        out = ""
        for (fx, fy, r) in ((-0.3, 0.35, 11), (0.28, 0.25, 8), (0.34, 0.7, 12), (-0.36, 0.75, 7), (0.05, 0.15, 6)):
            out += polygon(star_points(cx + w * fx, top + h * fy, r, r * 0.45), fill="#ffd35a")
        return out
    if p == "grand":
        return ""
    return ""


def _bow_tie(cx, y, colour):
    return (polygon([(cx, y), (cx - 30, y - 14), (cx - 30, y + 14)], fill=colour, stroke=OUTLINE, stroke_width=3,
                    stroke_linejoin="round")
            + polygon([(cx, y), (cx + 30, y - 14), (cx + 30, y + 14)], fill=colour, stroke=OUTLINE, stroke_width=3,
                      stroke_linejoin="round")
            + circle(cx, y, 7, fill=shade(colour, 0.8), stroke=OUTLINE, stroke_width=3))


def head(n):
    """The head without eyes; the eye sprites sit on it centred at (130 +- 42, 118)."""
    c = CATS[n]
    cw, chh = HEAD_SIZE
    cx, cy = cw / 2, 132
    rx, ry = (108, 90) if c["build"] != "kitten" else (104, 88)
    if c["build"] == "fat":
        rx, ry = 114, 88
    ear_l = [(cx - rx * 0.92, cy - ry * 0.25), (cx - rx * 0.78, cy - ry * 1.25), (cx - rx * 0.22, cy - ry * 0.82)]
    ear_r = [(cx + rx * 0.92, cy - ry * 0.25), (cx + rx * 0.78, cy - ry * 1.25), (cx + rx * 0.22, cy - ry * 0.82)]
    ear_colour = c["dark"] if c["pattern"] in ("points", "bicolour") else c["fur"]
    if c["pattern"] == "calico":
        ear_colour = c["dark"]
    ears = ""
    for ear, sgn in ((ear_l, -1), (ear_r, 1)):
        colour = c["dark2"] if (c["pattern"] == "calico" and sgn > 0) else ear_colour
        ears += polygon(ear, fill=colour, stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
        inner = [(ear[0][0] * 0.7 + ear[1][0] * 0.3 + sgn * -4, ear[0][1] * 0.7 + ear[1][1] * 0.3),
                 (ear[1][0] - sgn * -2, ear[1][1] + 18), (ear[2][0] * 0.75 + ear[1][0] * 0.25, ear[2][1] * 0.8 + ear[1][1] * 0.2)]
        ears += polygon(inner, fill="#f6b5c0", opacity=0.9)
    cid = f"headclip{n}"
    face = ellipse(cx, cy, rx, ry)
    marks = _head_marks(n, cx, cy, rx, ry)
    muzzle = ""
    if c["pattern"] in ("tuxedo", "bicolour", "calico", "patches", "grand") or c["build"] == "kitten":
        muzzle = (ellipse(cx - 22, cy + 30, 34, 26, fill=c["belly"]) + ellipse(cx + 22, cy + 30, 34, 26, fill=c["belly"]))
    inner = g(ellipse(cx, cy, rx, ry, fill=c["fur"]) + marks + muzzle, clip_path=f"url(#{cid})")
    cheeks = (ellipse(cx - 66, cy + 26, 16, 9, fill="#ff8fa3", opacity=0.45)
              + ellipse(cx + 66, cy + 26, 16, 9, fill="#ff8fa3", opacity=0.45))
    nose = path(f"M{fmt(cx - 9)},{fmt(cy + 16)} L{fmt(cx + 9)},{fmt(cy + 16)} L{fmt(cx)},{fmt(cy + 25)} Z",
                fill=c["nose"], stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
    mouth = path(f"M{fmt(cx - 16)},{fmt(cy + 30)} Q{fmt(cx - 8)},{fmt(cy + 40)} {fmt(cx)},{fmt(cy + 28)} "
                 f"Q{fmt(cx + 8)},{fmt(cy + 40)} {fmt(cx + 16)},{fmt(cy + 30)}",
                 fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")
    wcol = "#ffffff" if c["fur"] in ("#34313a", "#2f2c33", "#2e386b", "#7d4b2f") else OUTLINE
    whiskers = ""
    for sgn in (-1, 1):
        for k in (-1, 0, 1):
            whiskers += line(cx + sgn * 48, cy + 22 + k * 8, cx + sgn * 104, cy + 14 + k * 14, stroke=wcol,
                             stroke_width=2.5, stroke_linecap="round", opacity=0.8)
    extra = ""
    if c["pattern"] == "grand":
        # bushy white eyebrows and a fine moustache: the old gentleman
        for sgn in (-1, 1):
            extra += path(f"M{fmt(cx + sgn * 20)},{fmt(cy - 36)} Q{fmt(cx + sgn * 44)},{fmt(cy - 52)} {fmt(cx + sgn * 70)},{fmt(cy - 34)}",
                          fill="none", stroke="#ffffff", stroke_width=9, stroke_linecap="round")
            extra += path(f"M{fmt(cx)},{fmt(cy + 27)} Q{fmt(cx + sgn * 26)},{fmt(cy + 22)} {fmt(cx + sgn * 44)},{fmt(cy + 40)}",
                          fill="none", stroke="#ffffff", stroke_width=7, stroke_linecap="round")
    if c["pattern"] == "bow":
        bx, by = cx + rx * 0.55, cy - ry * 0.78
        extra += (polygon([(bx, by), (bx - 32, by - 20), (bx - 30, by + 20)], fill="#f26d8f", stroke=OUTLINE,
                          stroke_width=3.5, stroke_linejoin="round")
                  + polygon([(bx, by), (bx + 32, by - 20), (bx + 30, by + 20)], fill="#f26d8f", stroke=OUTLINE,
                            stroke_width=3.5, stroke_linejoin="round")
                  + circle(bx, by, 8, fill="#d94f73", stroke=OUTLINE, stroke_width=3))
    out = ears + inner + ellipse(cx, cy, rx, ry, fill="none", stroke=OUTLINE, stroke_width=SW) + cheeks + whiskers \
        + nose + mouth + extra
    return out, clip(cid, face)


def _head_marks(n, cx, cy, rx, ry):
    c = CATS[n]
    p, dark = c["pattern"], c["dark"]
    if p == "tabby":
        out = ""
        for dx in (-22, 0, 22):
            out += path(f"M{fmt(cx + dx)},{fmt(cy - ry - 4)} L{fmt(cx + dx * 0.8)},{fmt(cy - ry * 0.5)}",
                        stroke=dark, stroke_width=11, stroke_linecap="round")
        for sgn in (-1, 1):
            out += path(f"M{fmt(cx + sgn * rx)},{fmt(cy - 4)} L{fmt(cx + sgn * rx * 0.72)},{fmt(cy)}",
                        stroke=dark, stroke_width=9, stroke_linecap="round")
            out += path(f"M{fmt(cx + sgn * rx)},{fmt(cy + 18)} L{fmt(cx + sgn * rx * 0.76)},{fmt(cy + 18)}",
                        stroke=dark, stroke_width=9, stroke_linecap="round")
        return out
    if p == "tuxedo":
        return path(f"M{fmt(cx)},{fmt(cy - 40)} C{fmt(cx - 30)},{fmt(cy - 10)} {fmt(cx - 70)},{fmt(cy + 30)} {fmt(cx - 60)},{fmt(cy + ry)} "
                    f"L{fmt(cx + 60)},{fmt(cy + ry)} C{fmt(cx + 70)},{fmt(cy + 30)} {fmt(cx + 30)},{fmt(cy - 10)} {fmt(cx)},{fmt(cy - 40)} Z",
                    fill=c["belly"])
    if p == "calico":
        return (ellipse(cx - rx * 0.6, cy - ry * 0.5, rx * 0.5, ry * 0.45, fill=c["dark"])
                + ellipse(cx + rx * 0.65, cy - ry * 0.55, rx * 0.45, ry * 0.4, fill=c["dark2"]))
    if p == "patches":
        return ellipse(cx + rx * 0.55, cy - ry * 0.5, rx * 0.5, ry * 0.5, fill=dark)
    if p == "bicolour":
        return path(f"M{fmt(cx - rx)},{fmt(cy - ry)} L{fmt(cx + rx)},{fmt(cy - ry)} L{fmt(cx + rx)},{fmt(cy)} "
                    f"Q{fmt(cx + 40)},{fmt(cy - 30)} {fmt(cx)},{fmt(cy - 20)} Q{fmt(cx - 40)},{fmt(cy - 30)} {fmt(cx - rx)},{fmt(cy)} Z",
                    fill=dark)
    if p == "points":
        return ellipse(cx, cy + 22, rx * 0.55, ry * 0.5, fill=dark, opacity=0.75)
    if p == "stars":
        return (polygon(star_points(cx - 50, cy - 50, 10, 4.5), fill="#ffd35a")
                + polygon(star_points(cx + 58, cy - 40, 7, 3), fill="#ffd35a")
                + polygon(star_points(cx, cy - 70, 8, 3.5), fill="#ffd35a"))
    return ""


def eyes(n, state):
    """state: "open" (round eyes with highlights), "joy" (happy arcs), "sleep" (closed lines)."""
    c = CATS[n]
    out = ""
    for ex in (48, 132):
        ey = 35
        if state == "open":
            out += ellipse(ex, ey, 22, 25, fill=c["eye"], stroke=OUTLINE, stroke_width=4)
            out += ellipse(ex, ey + 2, 11, 17, fill="#2a1e1a")
            out += circle(ex - 7, ey - 9, 7, fill="#ffffff")
            out += circle(ex + 7, ey + 9, 3, fill="#ffffff", opacity=0.8)
        elif state == "joy":
            out += path(f"M{ex - 20},{ey + 8} Q{ex},{ey - 20} {ex + 20},{ey + 8}", fill="none", stroke=OUTLINE,
                        stroke_width=7, stroke_linecap="round")
        else:
            out += path(f"M{ex - 20},{ey} Q{ex},{ey + 16} {ex + 20},{ey}", fill="none", stroke=OUTLINE,
                        stroke_width=6, stroke_linecap="round")
    return out


def tail(n):
    c = CATS[n]
    d = "M22,170 C10,120 40,80 90,74 C130,70 146,40 132,16"
    colour = c["fur"]
    tip = {"points": c["dark"], "calico": c.get("dark2"), "patches": c["dark"],
           "bicolour": c["dark"]}.get(c["pattern"], c["fur"])
    if c["pattern"] in ("tuxedo",):
        tip = c["belly"]
    width = 34 if c["build"] == "fat" else (24 if c["build"] == "kitten" else 28)
    out = path(d, fill="none", stroke=OUTLINE, stroke_width=width + 2 * SW, stroke_linecap="round")
    out += path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round")
    if c["pattern"] == "tabby" or c["pattern"] == "grand":
        out += path(d, fill="none", stroke=c["dark"], stroke_width=width, stroke_dasharray="12 18",
                    stroke_dashoffset=6)
    out += path("M124,46 C140,34 142,24 132,16", fill="none", stroke=tip, stroke_width=width, stroke_linecap="round")
    if c["pattern"] == "stars":
        out += polygon(star_points(90, 74, 9, 4), fill="#ffd35a")
    return out


def paw(n):
    c = CATS[n]
    colour = c["belly"] if c["pattern"] in ("tuxedo", "bicolour", "calico", "patches") else c["fur"]
    if c["pattern"] == "points":
        colour = c["dark"]
    out = ellipse(32, 24, 28, 18, fill=colour, stroke=OUTLINE, stroke_width=SW - 1)
    out += line(24, 30, 24, 40, stroke=OUTLINE, stroke_width=3, stroke_linecap="round")
    out += line(40, 30, 40, 40, stroke=OUTLINE, stroke_width=3, stroke_linecap="round")
    return out


def arm(n):
    """A front leg raised to the mouth, pink pad showing: the grooming pose."""
    c = CATS[n]
    colour = c["belly"] if c["pattern"] in ("tuxedo", "bicolour", "calico", "patches") else c["fur"]
    if c["pattern"] == "points":
        colour = c["dark"]
    out = rect(18, 26, 34, 80, rx=17, fill=c["fur"] if c["pattern"] != "points" else c["fur"], stroke=OUTLINE,
               stroke_width=SW - 1)
    out += ellipse(35, 28, 28, 24, fill=colour, stroke=OUTLINE, stroke_width=SW - 1)
    out += ellipse(35, 32, 11, 9, fill="#f6a3b5")
    for dx in (-14, 0, 14):
        out += circle(35 + dx, 14, 5, fill="#f6a3b5")
    return out


def emotion():
    """The little heart that pops up over a happy cat."""
    return (path(heart_path(42, 44, 30), fill="#ff6f8e", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
            + ellipse(30, 34, 7, 5, fill="#ffffff", opacity=0.7))


def head_svg(n, eye_state="open", mood=None):
    """The head with its eyes as one fragment on the head canvas (for icons and pictures)."""
    hd, hclip = head(n)
    ex, ey = HEAD_SIZE[0] / 2 - EYES_SIZE[0] / 2, 118 - EYES_SIZE[1] / 2
    body_ = hd + g(eyes(n, eye_state), transform=f"translate({fmt(ex)},{fmt(ey)})")
    if mood == 2:
        # restless: a sweat drop and a little fish it is thinking of
        body_ += path("M222,60 Q232,80 222,88 Q212,80 222,60 Z", fill="#8fd3ff", stroke=OUTLINE, stroke_width=3)
    if mood == 3:
        # sulking, about to leave: tears and an angry mark
        body_ += path("M70,150 Q62,172 70,182 Q78,172 70,150 Z", fill="#8fd3ff", stroke=OUTLINE, stroke_width=3)
        body_ += path("M190,150 Q182,172 190,182 Q198,172 190,150 Z", fill="#8fd3ff", stroke=OUTLINE, stroke_width=3)
        for a, b in (((206, 24), (226, 44)), ((226, 24), (206, 44))):
            body_ += line(a[0], a[1], b[0], b[1], stroke="#e4405f", stroke_width=6, stroke_linecap="round")
    return body_, hclip


def full_cat(n, eye_state="open", with_arm=False):
    """A whole sitting cat as one fragment on a 300 x 400 canvas, feet at the bottom."""
    b, bclip = body(n)
    h, hclip = head_svg(n, eye_state)
    top = body_top(n) + 170
    # As the cat layouts hang it: the tail's base (22, 170 on its canvas) 40 above the feet and
    # 36% of the body's width right of its middle, the tail rising from there.
    tail_x = 150 + 0.36 * _body_dims(CATS[n]["build"])[0] - 22
    out = g(tail(n), transform=f"translate({fmt(tail_x)},{fmt(400 - 40 - 170)})")
    out += g(b, transform="translate(0,170)")
    out += g(paw(n), transform="translate(92,352)") + g(paw(n), transform="translate(144,352)")
    out += g(h, transform=f"translate(20,{fmt(top - 200)})")
    if with_arm:
        out += g(arm(n), transform="translate(150,170)")
    return out, bclip + hclip


def mood_icon(n, mood):
    """Cat menu icon, 160 x 160: the head in the mood's expression on a soft round badge."""
    eye_state = {1: "open", 2: "open", 3: "sleep"}[mood]
    h, hclip = head_svg(n, eye_state, mood)
    bg = {1: "#fff1d6", 2: "#e4f1ff", 3: "#f3e1f0"}[mood]
    body_ = circle(80, 80, 76, fill=bg, stroke="#e8c9a0", stroke_width=4)
    body_ += g(h, transform="translate(8,14) scale(0.555)")
    return svg(160, 160, body_, hclip)


def mini_icon(n):
    h, hclip = head_svg(n, "open")
    body_ = circle(40, 40, 38, fill="#fff1d6", stroke="#e8c9a0", stroke_width=3)
    body_ += g(h, transform="translate(4,7) scale(0.277)")
    return svg(80, 80, body_, hclip)


def part_svgs(n):
    """Every part picture of cat n: relative path under image_ext/cat/catNN/ -> SVG document."""
    b, bclip = body(n)
    h, hclip = head(n)
    out = {
        "body.png": svg(*BODY_SIZE, b, bclip),
        "head.png": svg(*HEAD_SIZE, h, hclip),
        "tail.png": svg(*TAIL_SIZE, tail(n)),
        "paw.png": svg(*PAW_SIZE, paw(n)),
        "arm.png": svg(*ARM_SIZE, arm(n)),
    }
    for state in ("open", "joy", "sleep"):
        out[f"eyes_{state}.png"] = svg(*EYES_SIZE, eyes(n, state))
    return out
