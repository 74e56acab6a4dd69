"""Tiny helpers for writing SVG pictures as text.

Every picture of the game is an SVG document built from these helpers and rendered to PNG by
rsvg-convert. Output is deterministic: no clocks, no unseeded randomness, fixed number formats.
"""

import math
import random

FONT = "WenQuanYi Micro Hei"
OUTLINE = "#5a3a2a"  # the one warm outline colour every drawing shares


def fmt(v):
    """Numbers with at most two decimals and no trailing zeros, so files are stable and small."""
    if isinstance(v, str):
        return v
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw):
    parts = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        parts.append(f'{name}="{fmt(v)}"')
    return " ".join(parts)


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">'
            f'<defs>{defs}</defs>{body}</svg>\n')


def g(body, transform=None, **kw):
    return f'<g {attrs(transform=transform, **kw)}>{body}</g>'


def rect(x, y, w, h, rx=0, **kw):
    return f'<rect {attrs(x=x, y=y, width=w, height=h, rx=rx, **kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle {attrs(cx=cx, cy=cy, r=r, **kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse {attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw)}/>'


def path(d, **kw):
    return f'<path {attrs(d=d, **kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line {attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw)}/>'


def polygon(points, **kw):
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon {attrs(points=pts, **kw)}/>'


def text_width(s, size):
    """The width of s drawn bold at size, a little over what the font takes: CJK and full-width
    characters are one em, Latin letters and digits about 0.6 of one."""
    em = 0
    for c in s:
        if ord(c) >= 0x2E80:
            em += 1.0
        elif c in " .,:;!'|/":
            em += 0.34
        elif c.isupper() or c in "mw%&@":
            em += 0.72
        else:
            em += 0.6
    return em * size


def fitted_size(s, size, max_width):
    """size, or the smaller size at which s keeps within max_width (words in longer languages)."""
    if max_width is None:
        return size
    return min(size, max_width / max(text_width(s, 1), 0.01))


def text(x, y, s, size, fill="#5a3a2a", anchor="middle", weight="bold", stroke=None,
         stroke_width=None, max_width=None, **kw):
    if max_width is not None:
        fitted = fitted_size(s, size, max_width)
        y -= (size - fitted) * 0.35  # keeps the smaller words centred where the larger would be
        if stroke_width:
            stroke_width *= fitted / size
        size = fitted
    esc = s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
    paint = ""
    if stroke:
        paint = f' stroke="{stroke}" stroke-width="{fmt(stroke_width or size / 8)}" ' \
                f'stroke-linejoin="round" paint-order="stroke"'
    return (f'<text {attrs(x=x, y=y, font_family=FONT, font_size=size, fill=fill, text_anchor=anchor, font_weight=weight, **kw)}'
            f'{paint}>{esc}</text>')


def linear_gradient(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">{s}</linearGradient>'


def radial_gradient(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{s}</radialGradient>'


def clip(cid, body):
    return f'<clipPath id="{cid}">{body}</clipPath>'


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_path(cx, cy, s):
    """A heart of width about 2s centred on (cx, cy)."""
    return (f"M{fmt(cx)},{fmt(cy + s * 0.9)} "
            f"C{fmt(cx - s * 1.3)},{fmt(cy + s * 0.1)} {fmt(cx - s * 0.9)},{fmt(cy - s * 0.9)} {fmt(cx)},{fmt(cy - s * 0.35)} "
            f"C{fmt(cx + s * 0.9)},{fmt(cy - s * 0.9)} {fmt(cx + s * 1.3)},{fmt(cy + s * 0.1)} {fmt(cx)},{fmt(cy + s * 0.9)} Z")


def blob_path(cx, cy, r, seed, bumps=9, wobble=0.12):
    """A soft, slightly irregular round shape (hairballs, clouds, bushes). Seeded, so stable."""
    rng = random.Random(seed)
    pts = []
    for i in range(bumps):
        a = 2 * math.pi * i / bumps
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{fmt((pts[0][0] + pts[-1][0]) / 2)},{fmt((pts[0][1] + pts[-1][1]) / 2)} "
    for i in range(bumps):
        p = pts[i]
        q = pts[(i + 1) % bumps]
        d += f"Q{fmt(p[0])},{fmt(p[1])} {fmt((p[0] + q[0]) / 2)},{fmt((p[1] + q[1]) / 2)} "
    return d + "Z"


def shade(hex_colour, factor):
    """Darker (factor < 1) or lighter (factor > 1) version of a #rrggbb colour."""
    h = hex_colour.lstrip("#")
    r, gr, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    if factor < 1:
        r, gr, b = (int(c * factor) for c in (r, gr, b))
    else:
        t = factor - 1
        r, gr, b = (int(c + (255 - c) * t) for c in (r, gr, b))
    return f"#{max(0, min(255, r)):02x}{max(0, min(255, gr)):02x}{max(0, min(255, b)):02x}"
