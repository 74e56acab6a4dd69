"""Rooms (wallpaper and floor, full screen), windows, dream pictures, hairballs and effects."""

import math
import random

from svgkit import (OUTLINE, blob_path, circle, ellipse, fmt, g, heart_path, line, linear_gradient, path,
                    polygon, radial_gradient, rect, shade, star_points, svg, text)
import cats

W, H = 720, 1280
FLOOR_TOP = 560  # the floor runs from the bottom of the screen up to here (design points, y down = 720)

# room number -> (wall, pattern colour, pattern, floor, floor line)
ROOMS = {
    1: ("#fbecd3", "#f3dcb6", "stripes", "#d9a56f", "#c48f5a"),
    2: ("#dff3ea", "#bfe5d3", "dots", "#cfae86", "#b8946b"),
    3: ("#fde4ea", "#f8c6d3", "hearts", "#d8b08c", "#c29670"),
    4: ("#e2eefb", "#c6dcf3", "fish", "#c9a27a", "#b08760"),
    5: ("#efe6c8", "#d9cc9e", "tatami", "#c8d59a", "#a9b978"),
    6: ("#2b2f5c", "#3b4178", "space", "#5a4a7a", "#4a3c68"),
}


def _wall_pattern(kind, col, floor_y):
    out = ""
    if kind == "stripes":
        for x in range(0, W, 60):
            out += rect(x, 0, 26, floor_y, fill=col)
    elif kind == "dots":
        for j, y in enumerate(range(40, floor_y, 80)):
            for x in range(40 + (j % 2) * 40, W, 80):
                out += circle(x, y, 12, fill=col)
    elif kind == "hearts":
        for j, y in enumerate(range(50, floor_y, 100)):
            for x in range(50 + (j % 2) * 50, W, 100):
                out += path(heart_path(x, y, 14), fill=col)
    elif kind == "fish":
        for j, y in enumerate(range(60, floor_y, 110)):
            for x in range(60 + (j % 2) * 60, W, 120):
                out += ellipse(x, y, 20, 11, fill=col) + polygon([(x + 16, y), (x + 32, y - 11), (x + 32, y + 11)], fill=col)
    elif kind == "tatami":
        out += rect(0, floor_y - 230, W, 14, fill="#8f6a45")
        for x in range(0, W, 180):
            out += rect(x, 0, 10, floor_y - 230, fill="#c9b07a")
        out += rect(0, 0, W, 40, fill="#8f6a45")
    elif kind == "space":
        rng = random.Random(6)
        for _ in range(70):
            x, y = rng.uniform(0, W), rng.uniform(0, floor_y)
            out += polygon(star_points(x, y, rng.uniform(3, 8), 1.6), fill="#fff3b0", opacity=rng.uniform(0.4, 1))
        out += circle(620, 120, 46, fill="#f6d06b") + circle(604, 110, 10, fill="#e3b94f")
        out += ellipse(120, 380, 60, 18, fill="none", stroke="#9ad0ff", stroke_width=5) + circle(120, 380, 30, fill="#ff9bb0")
    return out


def room_svg(n):
    wall, pat, kind, floor, fline = ROOMS[n]
    fy = H - FLOOR_TOP  # svg y of the floor's top edge
    body = rect(0, 0, W, fy, fill=wall) + _wall_pattern(kind, pat, fy)
    body += rect(0, fy - 26, W, 30, fill=shade(floor, 0.82), stroke=OUTLINE, stroke_width=3)
    body += rect(0, fy, W, FLOOR_TOP, fill=floor)
    if kind == "tatami":
        for x in range(0, W, 240):
            body += rect(x, fy, 240, FLOOR_TOP, fill="none", stroke=fline, stroke_width=6)
    else:
        for i, y in enumerate(range(fy + 40, H, 70)):
            body += line(0, y, W, y, stroke=fline, stroke_width=3)
            for x in range((i % 2) * 120, W, 240):
                body += line(x, y - 70, x, y, stroke=fline, stroke_width=3)
    # a soft rug under the cat
    body += ellipse(W / 2, H - 330, 250, 70, fill=shade(wall, 0.92), opacity=0.6)
    return svg(W, H, body)


# window number -> (sky top, sky bottom, scene, curtain)
WINDOWS = {
    1: ("#8fd3ff", "#dff4ff", "clouds", "#f5b3a6"),
    6: ("#ff9a76", "#ffd59e", "sunset", "#f2c46d"),
    7: ("#1d2757", "#3a4a8a", "night", "#8c7ac9"),
    8: ("#c8dcef", "#eef5fb", "snow", "#9fc3e0"),
    9: ("#bfe7ff", "#fff0f5", "sakura", "#f6a8c0"),
    10: ("#8aa0b8", "#c4d0de", "rain", "#7fb0a0"),
    11: ("#141c45", "#2c3a78", "moon", "#e6d07a"),
    12: ("#9fdcff", "#e8f8ff", "rainbow", "#ffb36b"),
    13: ("#7fd0ff", "#2e8fd0", "sea", "#7fd8c0"),
    14: ("#ffc97a", "#fff1d0", "autumn", "#d9834a"),
    15: ("#10163a", "#26306a", "fireworks", "#e4405f"),
}
WINDOW_SIZE = 300


def _window_scene(kind, s):
    out = ""
    if kind == "clouds":
        out += path(blob_path(90, 110, 34, 1), fill="#ffffff") + path(blob_path(200, 80, 26, 2), fill="#ffffff")
        out += circle(230, 190, 20, fill="#fff3a0")
    elif kind == "sunset":
        out += circle(150, 220, 50, fill="#ff7043") + rect(0, 230, s, 70, fill="#c9653f")
    elif kind == "night":
        rng = random.Random(7)
        for _ in range(18):
            out += circle(rng.uniform(20, 280), rng.uniform(20, 220), rng.uniform(1.5, 3.5), fill="#ffffff")
    elif kind == "snow":
        rng = random.Random(8)
        for _ in range(30):
            out += circle(rng.uniform(10, 290), rng.uniform(10, 290), rng.uniform(3, 6), fill="#ffffff")
        out += ellipse(150, 300, 200, 50, fill="#ffffff")
    elif kind == "sakura":
        out += path("M0,60 Q120,90 200,40", fill="none", stroke="#7a4a3a", stroke_width=10)
        rng = random.Random(9)
        for _ in range(14):
            x, y = rng.uniform(20, 260), rng.uniform(30, 260)
            for k in range(5):
                out += g(ellipse(0, -7, 5, 8, fill="#ffb7cf"), transform=f"translate({fmt(x)},{fmt(y)}) rotate({k * 72})")
    elif kind == "rain":
        rng = random.Random(10)
        for _ in range(26):
            x, y = rng.uniform(10, 290), rng.uniform(10, 270)
            out += line(x, y, x - 6, y + 22, stroke="#e8f2ff", stroke_width=3, stroke_linecap="round")
    elif kind == "moon":
        out += circle(190, 100, 44, fill="#fff0a8") + circle(210, 86, 40, fill="#202a60")
        for x, y in ((60, 70), (100, 190), (240, 220)):
            out += polygon(star_points(x, y, 8, 3), fill="#fff0a8")
    elif kind == "rainbow":
        for i, col in enumerate(("#ff6b6b", "#ffb36b", "#ffe66b", "#7ed67e", "#6bb8ff", "#a98bff")):
            out += path(f"M{20 + i * 12},260 A{130 - i * 12},{130 - i * 12} 0 0 1 {280 - i * 12},260", fill="none",
                        stroke=col, stroke_width=12)
    elif kind == "sea":
        out += rect(0, 170, s, 130, fill="#2e8fd0")
        for y in (190, 220, 250):
            out += path(f"M0,{y} q25,-12 50,0 t50,0 t50,0 t50,0 t50,0 t50,0", fill="none", stroke="#bfe8ff",
                        stroke_width=4)
        out += circle(230, 90, 30, fill="#ffe27a")
    elif kind == "autumn":
        rng = random.Random(11)
        for _ in range(16):
            x, y = rng.uniform(20, 280), rng.uniform(20, 280)
            out += g(path("M0,-12 L6,-2 L12,-4 L8,6 L0,14 L-8,6 L-12,-4 L-6,-2 Z", fill=rng.choice(("#e4572e", "#f3a712", "#c94c1c"))),
                     transform=f"translate({fmt(x)},{fmt(y)}) rotate({fmt(rng.uniform(0, 360))})")
    elif kind == "fireworks":
        for cx, cy, col in ((90, 100, "#ff6b9a"), (210, 80, "#ffd35a"), (170, 190, "#7ad7ff")):
            for k in range(12):
                a = math.radians(k * 30)
                out += line(cx + 10 * math.cos(a), cy + 10 * math.sin(a), cx + 40 * math.cos(a), cy + 40 * math.sin(a),
                            stroke=col, stroke_width=4, stroke_linecap="round")
    return out


def window_svg(n, size=WINDOW_SIZE):
    top, bottom, kind, curtain = WINDOWS[n]
    s = size
    defs = linear_gradient(f"sky{n}", [(0, top), (1, bottom)])
    body = rect(10, 10, s - 20, s - 20, rx=10, fill=f"url(#sky{n})")
    body += g(_window_scene(kind, s), clip_path=f"url(#wclip{n})")
    defs += f'<clipPath id="wclip{n}"><rect x="14" y="14" width="{s - 28}" height="{s - 28}" rx="8"/></clipPath>'
    body += rect(10, 10, s - 20, s - 20, rx=10, fill="none", stroke="#ffffff", stroke_width=14)
    body += rect(10, 10, s - 20, s - 20, rx=10, fill="none", stroke=OUTLINE, stroke_width=4)
    body += line(s / 2, 14, s / 2, s - 14, stroke="#ffffff", stroke_width=10)
    body += line(14, s / 2, s - 14, s / 2, stroke="#ffffff", stroke_width=10)
    # curtains gathered at both sides and a sill
    body += path(f"M0,0 L60,0 Q40,{s * 0.5} 70,{s - 30} L0,{s - 30} Z", fill=curtain, stroke=OUTLINE, stroke_width=4)
    body += path(f"M{s},0 L{s - 60},0 Q{s - 40},{s * 0.5} {s - 70},{s - 30} L{s},{s - 30} Z", fill=curtain, stroke=OUTLINE,
                 stroke_width=4)
    body += rect(0, s - 22, s, 20, rx=6, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
    return svg(s, s, body, defs)


def room_icon_svg(n, size=170):
    """The wallpaper and floor of a room on a rounded tile."""
    wall, pat, kind, floor, fline = ROOMS[n]
    defs = f'<clipPath id="ric{n}"><rect x="6" y="6" width="{size - 12}" height="{size - 12}" rx="24"/></clipPath>'
    inner = rect(0, 0, size, size, fill=wall)
    inner += g(_wall_pattern(kind, pat, 720), transform="scale(0.24)")
    inner += rect(0, size * 0.66, size, size, fill=floor)
    body = g(inner, clip_path=f"url(#ric{n})")
    body += rect(6, 6, size - 12, size - 12, rx=24, fill="none", stroke="#e8c9a0", stroke_width=5)
    return svg(size, size, body, defs)


def window_icon_svg(n, size=170):
    w = window_svg(n, 300)
    inner = w.split("<defs>", 1)[1]
    defs, body = inner.split("</defs>", 1)
    body = body.replace("</svg>\n", "")
    return svg(size, size, g(body, transform=f"translate(10,10) scale({fmt((size - 20) / 300)})"), defs)


# Dream pictures, by image index order.
DREAMS = ["dream_tsuna.png", "dream_sushi.png", "dream_steak.png", "dream_mouse.png", "dream_fish.png",
          "dream_birds.png", "dream_kedama.png", "dream_hurin.png", "dream_kotatsu.png", "dream_ninja.png",
          "dream_houki.png", "dream_roket.png"]


def dream_svg(name, s=180):
    c = s / 2
    out = ""
    if name == "dream_tsuna.png":
        out += ellipse(c, c + 20, 70, 40, fill="#c8ccd4", stroke=OUTLINE, stroke_width=5)
        out += ellipse(c, c + 8, 62, 30, fill="#f2a68a", stroke=OUTLINE, stroke_width=4)
        out += text(c, c + 20, "TUNA", 26, fill="#ffffff")
    elif name == "dream_sushi.png":
        # two pieces of salmon nigiri on a wooden board
        out += rect(c - 78, c + 26, 156, 22, rx=6, fill="#c98c4d", stroke=OUTLINE, stroke_width=4)
        for dx in (-36, 36):
            out += ellipse(c + dx, c + 14, 32, 17, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
            out += path(f"M{c + dx - 38},{c + 6} Q{c + dx - 30},{c - 22} {c + dx},{c - 20} Q{c + dx + 30},{c - 22} "
                        f"{c + dx + 38},{c + 6} Q{c + dx},{c + 2} {c + dx - 38},{c + 6} Z", fill="#ff8a65",
                        stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
            for k in (-14, 0, 14):
                out += line(c + dx + k - 6, c - 12, c + dx + k + 4, c + 2, stroke="#ffd0bf", stroke_width=3,
                            stroke_linecap="round")
    elif name == "dream_steak.png":
        out += ellipse(c, c + 30, 80, 26, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
        out += path(blob_path(c, c + 6, 52, 3, 8, 0.18), fill="#a0522d", stroke=OUTLINE, stroke_width=5)
        out += ellipse(c + 20, c, 14, 10, fill="#ffffff", opacity=0.6)
    elif name == "dream_mouse.png":
        out += ellipse(c, c + 20, 56, 38, fill="#b8b8c4", stroke=OUTLINE, stroke_width=5)
        out += circle(c - 40, c - 14, 20, fill="#f6b5c0", stroke=OUTLINE, stroke_width=4)
        out += circle(c - 40, c + 14, 5, fill=OUTLINE)
        out += path(f"M{c + 56},{c + 30} q30,10 20,-30", fill="none", stroke=OUTLINE, stroke_width=4)
    elif name == "dream_fish.png":
        out += ellipse(c - 10, c + 10, 60, 34, fill="#6fb7e8", stroke=OUTLINE, stroke_width=5)
        out += polygon([(c + 40, c + 10), (c + 80, c - 20), (c + 80, c + 40)], fill="#6fb7e8", stroke=OUTLINE,
                       stroke_width=5, stroke_linejoin="round")
        out += circle(c - 40, c, 7, fill=OUTLINE)
    elif name == "dream_birds.png":
        for dx, dy, col in ((-40, 10, "#ffd35a"), (36, -10, "#7ac7ff")):
            out += ellipse(c + dx, c + dy, 30, 24, fill=col, stroke=OUTLINE, stroke_width=4)
            out += polygon([(c + dx - 30, c + dy), (c + dx - 44, c + dy + 6), (c + dx - 30, c + dy + 10)],
                           fill="#f08c3c", stroke=OUTLINE, stroke_width=3)
            out += circle(c + dx - 14, c + dy - 6, 4, fill=OUTLINE)
    elif name == "dream_kedama.png":
        out += path(blob_path(c, c + 6, 60, 4, 14, 0.1), fill="#f5d0a0", stroke=OUTLINE, stroke_width=5)
        out += path(blob_path(c - 20, c - 10, 20, 5, 8, 0.2), fill="#ffe6c4")
        out += text(c, c + 20, "×100", 30, fill="#d9782a")
    elif name == "dream_hurin.png":
        out += path(f"M{c - 40},{c} Q{c - 40},{c - 56} {c},{c - 56} Q{c + 40},{c - 56} {c + 40},{c} Z",
                    fill="#dff4ff", stroke=OUTLINE, stroke_width=5)
        out += path(f"M{c - 24},{c - 30} q12,-10 24,0 t24,0", fill="none", stroke="#ff6b6b", stroke_width=4)
        out += line(c, c, c, c + 30, stroke=OUTLINE, stroke_width=3)
        out += rect(c - 16, c + 30, 32, 46, rx=4, fill="#ffe27a", stroke=OUTLINE, stroke_width=4)
    elif name == "dream_kotatsu.png":
        out += path(f"M{c - 70},{c + 50} L{c - 60},{c - 10} L{c + 60},{c - 10} L{c + 70},{c + 50} Z", fill="#e36c5a",
                    stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
        out += rect(c - 76, c - 24, 152, 18, rx=4, fill="#9c5b34", stroke=OUTLINE, stroke_width=4)
        out += circle(c + 20, c - 40, 16, fill="#ffa43a", stroke=OUTLINE, stroke_width=4)
    elif name == "dream_ninja.png":
        out += circle(c, c, 50, fill="#3b3f58", stroke=OUTLINE, stroke_width=5)
        out += rect(c - 44, c - 14, 88, 24, rx=12, fill="#f4e6cd")
        out += circle(c - 16, c - 2, 6, fill=OUTLINE) + circle(c + 16, c - 2, 6, fill=OUTLINE)
        out += polygon(star_points(c + 56, c + 46, 20, 7, 4, 45), fill="#c8ccd4", stroke=OUTLINE, stroke_width=3)
    elif name == "dream_houki.png":
        out += line(c - 50, c - 60, c + 20, c + 20, stroke="#9c5b34", stroke_width=10, stroke_linecap="round")
        out += polygon([(c + 6, c + 6), (c + 34, c - 14), (c + 80, c + 50), (c + 40, c + 76)], fill="#e8c46a",
                       stroke=OUTLINE, stroke_width=5, stroke_linejoin="round")
    elif name == "dream_roket.png":
        out += path(f"M{c},{c - 70} Q{c + 34},{c - 30} {c + 28},{c + 40} L{c - 28},{c + 40} Q{c - 34},{c - 30} {c},{c - 70} Z",
                    fill="#ffffff", stroke=OUTLINE, stroke_width=5)
        out += circle(c, c - 14, 14, fill="#7ac7ff", stroke=OUTLINE, stroke_width=4)
        out += polygon([(c - 28, c + 10), (c - 50, c + 50), (c - 26, c + 40)], fill="#e4405f", stroke=OUTLINE, stroke_width=4)
        out += polygon([(c + 28, c + 10), (c + 50, c + 50), (c + 26, c + 40)], fill="#e4405f", stroke=OUTLINE, stroke_width=4)
        out += path(f"M{c - 14},{c + 42} Q{c},{c + 86} {c + 14},{c + 42} Z", fill="#ffb33a")
    return svg(s, s, out)


def balloon_svg():
    """The dream balloon: a thought cloud with two small puffs leading down to the cat."""
    w, h = 260, 250
    body = path(blob_path(130, 104, 100, 12, 12, 0.06), fill="#ffffff", stroke=OUTLINE, stroke_width=5)
    body += circle(70, 214, 16, fill="#ffffff", stroke=OUTLINE, stroke_width=4)
    body += circle(48, 238, 9, fill="#ffffff", stroke=OUTLINE, stroke_width=3.5)
    return svg(w, h, body)


def omen_svg():
    """Sparkles that flash over the cat just before it daydreams."""
    s = 200
    body = ""
    for x, y, r in ((100, 100, 46), (40, 60, 22), (160, 50, 26), (150, 160, 18), (46, 150, 14)):
        body += polygon(star_points(x, y, r, r * 0.32, 4, -90), fill="#fff3a0", stroke="#f2b705", stroke_width=3,
                        stroke_linejoin="round")
    return svg(s, s, body)


def sparkle_svg(colour="#ffffff", s=120):
    body = polygon(star_points(s / 2, s / 2, s / 2 - 4, s * 0.14, 4, -90), fill=colour, stroke="#f2b705", stroke_width=3)
    return svg(s, s, body)


def boost_aura_svg():
    """A warm ring of light around the room's edge while a boost runs."""
    defs = radial_gradient("aura", [(0.55, "#ffffff00"), (1, "#ffb33a")], 0.5, 0.5, 0.75)
    defs = defs.replace('stop-color="#ffffff00"', 'stop-color="#ffb33a" stop-opacity="0"')
    body = rect(0, 0, W, H, fill="url(#aura)", opacity=0.55)
    return svg(W, H, body, defs)


def hairball_frame(colour, variant, rare=False, s=44):
    """One hairball picture: a fluffy ball in the cat's fur colour; three shapes per colour."""
    seed = variant * 31 + (7 if rare else 0)
    body = ""
    if rare:
        defs = radial_gradient(f"rare{variant}", [(0, "#fff7c2"), (1, "#f2b705")], 0.4, 0.35, 0.7)
        fill = f"url(#rare{variant})"
    else:
        defs = ""
        fill = colour
    r = {1: 16, 2: 14, 3: 17}[variant]
    # a scalloped rim of little puffs makes the ball read as fluff, not as a pebble
    rng = random.Random(seed)
    puffs, n = "", 11 + variant
    for k in range(n):
        a = 2 * math.pi * (k + rng.uniform(-0.2, 0.2)) / n
        pr = rng.uniform(4.2, 5.6)
        puffs += circle(s / 2 + (r - 1) * math.cos(a), s / 2 + 1 + (r - 1) * math.sin(a), pr, fill=fill,
                        stroke=OUTLINE, stroke_width=2.2)
    body += puffs + circle(s / 2, s / 2 + 1, r - 1, fill=fill)
    body += path(f"M{s / 2 - 8},{s / 2 - 4} q6,-6 12,-2", fill="none", stroke=shade(colour if not rare else "#f2b705", 0.75),
                 stroke_width=2, stroke_linecap="round")
    body += circle(s / 2 - 6, s / 2 - 7, 3.5, fill="#ffffff", opacity=0.7)
    if rare:
        body += polygon(star_points(s / 2 + 7, s / 2 + 5, 5, 2), fill="#ffffff")
    return body, defs


def hairball_sheet():
    """All hairball frames packed into one picture, and the frame rectangles by frame name.

    Frame names are "kedamaNN_V.png" (cat number NN, variant V 1..3) and "kedama_rare_V.png".
    """
    s = 44
    names = [(f"kedama{n:02d}_{v}.png", n, v) for n in range(1, 16) for v in (1, 2, 3)]
    names += [(f"kedama_rare_{v}.png", 0, v) for v in (1, 2, 3)]
    cols = 8
    rows = (len(names) + cols - 1) // cols
    body, defs, frames = "", "", {}
    for i, (name, n, v) in enumerate(names):
        x, y = (i % cols) * (s + 2) + 1, (i // cols) * (s + 2) + 1
        colour = cats.CATS[n]["fur"] if n else "#f2b705"
        if n and colour in ("#fbfaf7", "#fdfbf6", "#fffaf0"):
            colour = "#f4ede2"  # pure white balls vanish on a light floor
        fb, fd = hairball_frame(colour, v, rare=(n == 0), s=s)
        body += g(fb, transform=f"translate({x},{y})")
        defs += fd
        frames[name] = (x, y, s, s)
    width, height = cols * (s + 2), rows * (s + 2)
    return svg(width, height, body, defs), frames, (width, height)


def shelf_svg():
    """The wall shelf on the right of the window (goods place 3 stands on it); it ends short of the
    screen's edge, where the menu panels leave the room showing."""
    w, h = 190, 40
    body = rect(4, 4, w - 8, 16, rx=5, fill="#b98654", stroke=OUTLINE, stroke_width=4)
    for x in (30, w - 30):
        body += polygon([(x - 10, 20), (x + 10, 20), (x, 36)], fill="#8f5d2c", stroke=OUTLINE, stroke_width=3,
                        stroke_linejoin="round")
    return svg(w, h, body)
