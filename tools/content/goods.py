"""The fifteen goods (by goods number 1 to 15), drawn standing on the floor of their canvas.

Each drawing is used twice: standing in the room (image_ext/goods/) and on a round badge as an
icon (image_ext/ui/icon_goods/). Goods 7 and 8 carry a printed mark that must stay readable, so
their mirrored variants ("b") are drawn, not flipped.
"""

from svgkit import (OUTLINE, circle, ellipse, fmt, g, line, path, polygon, rect, shade, star_points,
                    svg, text)

SW = 5

# goods number -> canvas (width, height)
SIZES = {1: (150, 190), 2: (120, 220), 3: (220, 130), 4: (150, 210), 5: (110, 140), 6: (140, 80),
         7: (190, 150), 8: (130, 170), 9: (160, 120), 10: (130, 160), 11: (180, 130), 12: (140, 230),
         13: (170, 150), 14: (110, 70), 15: (200, 380)}


def _shadow(w, h, sx=0.42):
    return ellipse(w / 2, h - 6, w * sx, 7, fill="#000000", opacity=0.12)


def scratcher(w, h):
    out = _shadow(w, h)
    out += rect(20, 20, w - 40, h - 32, rx=14, fill="#d6a66b", stroke=OUTLINE, stroke_width=SW)
    for y in range(36, h - 20, 14):
        out += line(30, y, w - 30, y, stroke="#b07f47", stroke_width=4, stroke_linecap="round")
    out += rect(12, h - 26, w - 24, 18, rx=8, fill="#8f6a45", stroke=OUTLINE, stroke_width=SW - 1)
    return out


def wand(w, h):
    out = _shadow(w, h, 0.3)
    out += path(f"M{w / 2},{h - 10} Q{w / 2 - 6},{h * 0.5} {w / 2 + 16},{44}", fill="none", stroke=OUTLINE,
                stroke_width=10, stroke_linecap="round")
    out += path(f"M{w / 2},{h - 10} Q{w / 2 - 6},{h * 0.5} {w / 2 + 16},{44}", fill="none", stroke="#e9c46a",
                stroke_width=5, stroke_linecap="round")
    for i, col in enumerate(("#ff7aa2", "#7ac7ff", "#ffd35a")):
        a = -40 + i * 40
        out += g(ellipse(0, -26, 11, 30, fill=col, stroke=OUTLINE, stroke_width=3.5),
                 transform=f"translate({w / 2 + 16},{44}) rotate({a})")
    out += circle(w / 2 + 16, 44, 9, fill="#ff5d7e", stroke=OUTLINE, stroke_width=3.5)
    out += ellipse(w / 2, h - 10, 22, 8, fill="#8f6a45", stroke=OUTLINE, stroke_width=3)
    return out


def bed(w, h):
    out = _shadow(w, h, 0.46)
    out += ellipse(w / 2, h - 42, w / 2 - 8, 40, fill="#f28fa8", stroke=OUTLINE, stroke_width=SW)
    out += ellipse(w / 2, h - 50, w / 2 - 34, 22, fill="#fde3ea", stroke=OUTLINE, stroke_width=SW - 1)
    out += path(f"M14,{h - 42} Q{w / 2},{h + 6} {w - 14},{h - 42}", fill="none", stroke="#d9718d", stroke_width=6)
    # a paw-print pillow at the right end: this is what makes the mirrored placement visible
    out += ellipse(w - 56, h - 58, 26, 14, fill="#ffffff", stroke=OUTLINE, stroke_width=3)
    return out


def cuckoo_clock(w, h):
    out = ""
    out += polygon([(10, 70), (w / 2, 10), (w - 10, 70)], fill="#9c5b34", stroke=OUTLINE, stroke_width=SW,
                   stroke_linejoin="round")
    out += rect(20, 62, w - 40, 100, rx=8, fill="#c07a45", stroke=OUTLINE, stroke_width=SW)
    out += circle(w / 2, 112, 34, fill="#fff8e8", stroke=OUTLINE, stroke_width=4)
    out += line(w / 2, 112, w / 2, 88, stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    out += line(w / 2, 112, w / 2 + 18, 118, stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    out += rect(w / 2 - 14, 38, 28, 22, rx=4, fill="#5a3a2a")
    out += circle(w / 2, 48, 8, fill="#ffd35a")
    for dx in (-22, 22):
        out += line(w / 2 + dx, 162, w / 2 + dx, h - 30, stroke="#5a3a2a", stroke_width=3)
        out += ellipse(w / 2 + dx, h - 22, 9, 14, fill="#e0b040", stroke=OUTLINE, stroke_width=3)
    return out


def fish_jar(w, h):
    out = _shadow(w, h, 0.38)
    out += rect(14, 30, w - 28, h - 40, rx=22, fill="#d8f0ff", stroke=OUTLINE, stroke_width=SW, opacity=0.95)
    out += rect(24, 16, w - 48, 20, rx=6, fill="#e36c5a", stroke=OUTLINE, stroke_width=SW - 1)
    for i, (x, y) in enumerate(((38, 70), (66, 90), (42, 110), (70, 60))):
        out += g(_fish(0, 0, 16, "#f5b04c"), transform=f"translate({x},{y}) rotate({(-20 + i * 25)})")
    return out


def _fish(x, y, s, col):
    return (ellipse(x, y, s, s * 0.55, fill=col, stroke=OUTLINE, stroke_width=2.5)
            + polygon([(x + s * 0.8, y), (x + s * 1.5, y - s * 0.55), (x + s * 1.5, y + s * 0.55)], fill=col,
                      stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")
            + circle(x - s * 0.45, y - s * 0.1, s * 0.12, fill=OUTLINE))


def bowl(w, h):
    out = _shadow(w, h, 0.46)
    out += path(f"M10,{h - 50} L{w - 10},{h - 50} Q{w - 22},{h - 8} {w / 2},{h - 8} Q22,{h - 8} 10,{h - 50} Z",
                fill="#6fb7e8", stroke=OUTLINE, stroke_width=SW, stroke_linejoin="round")
    out += ellipse(w / 2, h - 50, w / 2 - 10, 12, fill="#c9874f", stroke=OUTLINE, stroke_width=SW - 1)
    out += g(_fish(0, 0, 12, "#ffffff"), transform=f"translate({w / 2 - 6},{h - 28})")
    return out


def box(w, h, mirrored=False):
    out = _shadow(w, h, 0.46)
    out += rect(14, 40, w - 28, h - 50, rx=4, fill="#d9a867", stroke=OUTLINE, stroke_width=SW)
    flap_l = [(14, 40), (4, 14), (w / 2 - 4, 26), (w / 2 - 4, 40)]
    flap_r = [(w - 14, 40), (w - 4, 18), (w / 2 + 4, 28), (w / 2 + 4, 40)]
    out += polygon(flap_l, fill="#c99552", stroke=OUTLINE, stroke_width=SW - 1, stroke_linejoin="round")
    out += polygon(flap_r, fill="#c99552", stroke=OUTLINE, stroke_width=SW - 1, stroke_linejoin="round")
    # printed mark on the front side: a paw and "喵"; the mirrored box shows the same mark on the
    # other side so it still reads the right way round
    mx = 58 if not mirrored else w - 58
    out += text(mx, h - 38, "喵", 40, fill="#8f5d2c")
    px = w - 50 if not mirrored else 50
    out += circle(px, h - 52, 12, fill="#8f5d2c")
    for dx in (-12, 0, 12):
        out += circle(px + dx, h - 72, 5, fill="#8f5d2c")
    return out


def lucky_cat(w, h, mirrored=False):
    out = _shadow(w, h, 0.4)
    sgn = -1 if mirrored else 1
    cx = w / 2
    out += ellipse(cx, h - 50, 46, 42, fill="#ffffff", stroke=OUTLINE, stroke_width=SW)
    out += ellipse(cx, h - 26, 20, 12, fill="#ffd35a", stroke=OUTLINE, stroke_width=3)
    out += text(cx, h - 20, "福", 18, fill="#c0392b")
    out += circle(cx, 64, 40, fill="#ffffff", stroke=OUTLINE, stroke_width=SW)
    for s in (-1, 1):
        out += polygon([(cx + s * 34, 52), (cx + s * 30, 16), (cx + s * 10, 32)], fill="#ffffff", stroke=OUTLINE,
                       stroke_width=SW - 1, stroke_linejoin="round")
    out += path(f"M{cx - 22},{60} q8,-10 16,0 M{cx + 6},{60} q8,-10 16,0", fill="none", stroke=OUTLINE,
                stroke_width=4, stroke_linecap="round")
    out += ellipse(cx + 22, 42, 12, 8, fill="#f08c3c")
    out += rect(cx - 26, 96, 52, 10, rx=5, fill="#e4405f")
    out += circle(cx, 106, 8, fill="#ffd35a", stroke=OUTLINE, stroke_width=2.5)
    # the raised paw: right for the plain picture, left for the mirrored one
    out += rect(cx + sgn * 40 - 14, 22, 28, 58, rx=14, fill="#ffffff", stroke=OUTLINE, stroke_width=SW - 1)
    return out


def yarn_basket(w, h):
    out = _shadow(w, h, 0.46)
    for i, (x, y, col) in enumerate(((52, 40, "#ff7aa2"), (92, 34, "#7ac7ff"), (72, 28, "#ffd35a"))):
        out += circle(x, y + 14, 24, fill=col, stroke=OUTLINE, stroke_width=4)
        out += path(f"M{x - 18},{y + 6} Q{x},{y + 24} {x + 18},{y + 8}", fill="none", stroke=shade(col, 0.8),
                    stroke_width=3)
    out += path(f"M14,{h - 70} L{w - 14},{h - 70} L{w - 26},{h - 10} L26,{h - 10} Z", fill="#c98c4d", stroke=OUTLINE,
                stroke_width=SW, stroke_linejoin="round")
    for x in range(34, w - 20, 22):
        out += line(x, h - 66, x - 4, h - 14, stroke="#a86f35", stroke_width=3)
    out += path(f"M{w - 30},{h - 68} Q{w + 4},{h - 40} {w - 16},{h - 14}", fill="none", stroke="#ff7aa2", stroke_width=4)
    return out


def grass_pot(w, h):
    out = _shadow(w, h, 0.36)
    for i in range(9):
        x = 26 + i * 10
        out += path(f"M{x},{h - 60} Q{x + (i - 4) * 3},{60 - (i % 3) * 12} {x + (i - 4) * 7},{20 + (i % 4) * 10}",
                    fill="none", stroke="#4caf50" if i % 2 else "#7cc96b", stroke_width=7, stroke_linecap="round")
    out += path(f"M18,{h - 64} L{w - 18},{h - 64} L{w - 30},{h - 8} L30,{h - 8} Z", fill="#e07b53", stroke=OUTLINE,
                stroke_width=SW, stroke_linejoin="round")
    out += rect(12, h - 74, w - 24, 16, rx=6, fill="#c9643e", stroke=OUTLINE, stroke_width=SW - 1)
    return out


def moon_pillow(w, h):
    out = _shadow(w, h, 0.44)
    out += path(f"M30,{h - 20} C0,{h - 80} 40,{16} 110,{18} C70,{40} 60,{h - 60} {w - 14},{h - 36} "
                f"C{w - 50},{h - 6} 60,{h - 4} 30,{h - 20} Z", fill="#ffe27a", stroke=OUTLINE, stroke_width=SW,
                stroke_linejoin="round")
    out += path(f"M54,{h - 54} q8,6 16,0", fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round")
    out += ellipse(46, h - 40, 9, 5, fill="#ff9bb0", opacity=0.7)
    out += polygon(star_points(w - 34, 34, 14, 6), fill="#ffd35a", stroke=OUTLINE, stroke_width=3,
                   stroke_linejoin="round")
    return out


def dreamcatcher(w, h):
    cx = w / 2
    out = line(cx, 0, cx, 20, stroke=OUTLINE, stroke_width=4)
    out += circle(cx, 76, 56, fill="none", stroke="#9c5b34", stroke_width=10)
    out += circle(cx, 76, 56, fill="none", stroke=OUTLINE, stroke_width=2)
    for i in range(8):
        a = i * 45
        out += g(line(0, 0, 0, -52, stroke="#c79a6b", stroke_width=2.5), transform=f"translate({cx},76) rotate({a})")
    out += circle(cx, 76, 26, fill="none", stroke="#c79a6b", stroke_width=2.5)
    out += circle(cx, 76, 8, fill="#7ac7ff", stroke=OUTLINE, stroke_width=2.5)
    for dx, col in ((-34, "#ff7aa2"), (0, "#7ac7ff"), (34, "#ffd35a")):
        out += line(cx + dx, 126, cx + dx, 170, stroke="#9c5b34", stroke_width=3)
        out += ellipse(cx + dx, 194, 11, 28, fill=col, stroke=OUTLINE, stroke_width=3)
    return out


def fish_tank(w, h):
    out = _shadow(w, h, 0.46)
    out += rect(10, 20, w - 20, h - 44, rx=14, fill="#bfe8ff", stroke=OUTLINE, stroke_width=SW)
    out += rect(16, 40, w - 32, h - 70, rx=8, fill="#8fd3ff", opacity=0.8)
    out += path(f"M30,{h - 30} q10,-40 0,-70 M44,{h - 30} q-8,-30 6,-56", fill="none", stroke="#4caf50",
                stroke_width=6, stroke_linecap="round")
    out += g(_fish(0, 0, 16, "#ff8a3d"), transform="translate(90,70)")
    out += g(_fish(0, 0, 12, "#ffd35a"), transform="translate(122,96) scale(-1,1)")
    out += circle(70, 52, 5, fill="#ffffff", opacity=0.8) + circle(76, 38, 3, fill="#ffffff", opacity=0.8)
    out += rect(4, h - 30, w - 8, 18, rx=6, fill="#6a4a3a", stroke=OUTLINE, stroke_width=SW - 1)
    return out


def mouse_toy(w, h):
    out = _shadow(w, h, 0.4)
    out += path(f"M14,{h - 12} Q20,{18} 64,{20} Q96,{24} 98,{h - 12} Z", fill="#b8b8c4", stroke=OUTLINE,
                stroke_width=SW, stroke_linejoin="round")
    out += circle(34, 24, 12, fill="#f6b5c0", stroke=OUTLINE, stroke_width=3.5)
    out += circle(22, h - 30, 4, fill=OUTLINE)
    out += path(f"M98,{h - 16} q12,-20 -2,-34", fill="none", stroke=OUTLINE, stroke_width=3.5, stroke_linecap="round")
    out += rect(54, 6, 6, 16, fill="#e0b040", stroke=OUTLINE, stroke_width=2)
    return out


def cat_tower(w, h):
    out = _shadow(w, h, 0.46)
    out += rect(w / 2 - 16, 60, 32, h - 90, fill="#e8c9a0", stroke=OUTLINE, stroke_width=SW)
    for y in range(80, h - 40, 16):
        out += line(w / 2 - 12, y, w / 2 + 12, y, stroke="#c9a677", stroke_width=3)
    out += rect(20, h - 40, w - 40, 30, rx=10, fill="#b58a5f", stroke=OUTLINE, stroke_width=SW)
    out += rect(34, h * 0.55, w - 68, 24, rx=10, fill="#9ad0c2", stroke=OUTLINE, stroke_width=SW)
    out += rect(46, 40, w - 92, 26, rx=10, fill="#9ad0c2", stroke=OUTLINE, stroke_width=SW)
    # a crown on top: the king of the room; a hanging ball on the right side
    out += polygon([(w / 2 - 24, 40), (w / 2 - 24, 12), (w / 2 - 10, 26), (w / 2, 6), (w / 2 + 10, 26),
                    (w / 2 + 24, 12), (w / 2 + 24, 40)], fill="#ffd35a", stroke=OUTLINE, stroke_width=4,
                   stroke_linejoin="round")
    out += line(w - 44, h * 0.55 + 24, w - 44, h * 0.55 + 80, stroke=OUTLINE, stroke_width=3)
    out += circle(w - 44, h * 0.55 + 92, 14, fill="#ff7aa2", stroke=OUTLINE, stroke_width=3.5)
    return out


DRAW = {1: scratcher, 2: wand, 3: bed, 4: cuckoo_clock, 5: fish_jar, 6: bowl, 7: box, 8: lucky_cat,
        9: yarn_basket, 10: grass_pot, 11: moon_pillow, 12: dreamcatcher, 13: fish_tank, 14: mouse_toy,
        15: cat_tower}


def drawing(n, mirrored=False):
    w, h = SIZES[n]
    fn = DRAW[n]
    if n in (7, 8):
        return fn(w, h, mirrored)
    return fn(w, h)


def room_svg(n, mirrored=False):
    w, h = SIZES[n]
    return svg(w, h, drawing(n, mirrored))


def icon_svg(n, mirrored=False, size=170):
    """The goods on a cream badge, scaled to fit; the badge is the same for every goods."""
    w, h = SIZES[n]
    s = min((size - 40) / w, (size - 40) / h)
    body = circle(size / 2, size / 2, size / 2 - 4, fill="#fff6e6", stroke="#e8c9a0", stroke_width=4)
    body += g(drawing(n, mirrored), transform=f"translate({fmt((size - w * s) / 2)},{fmt((size - h * s) / 2)}) scale({fmt(s)})")
    return svg(size, size, body)


def secret_icon(size=170):
    body = circle(size / 2, size / 2, size / 2 - 4, fill="#efe6da", stroke="#d8c4a8", stroke_width=4)
    body += text(size / 2, size / 2 + 26, "?", 80, fill="#b59f86")
    return svg(size, size, body)
