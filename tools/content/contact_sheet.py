#!/usr/bin/env python3
"""Renders every layout, and the first and last frame of every animation in it, with
`hairball-tool layout`, and lays the pictures out on one contact sheet PNG with their names.

    contact_sheet.py --tool BUILD/tools/hairball-tool --data BUILD/data --out sheet.png [--jobs 4]

Each picture is cut to its layout's own box (the layout's width and height from the frame's lower
left corner), so small layouts (a cat, a list row) are shown at a readable size.
"""

import argparse
import base64
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import layouts  # noqa: E402
from svgkit import FONT  # noqa: E402

FRAME_W, FRAME_H = 720, 1280
CELL_W, CELL_H, LABEL_H, COLS = 180, 300, 34, 12


def layout_files(data):
    out = []
    for root, _dirs, files in os.walk(os.path.join(data, "cs")):
        for name in files:
            if name.endswith(".csb"):
                out.append(os.path.relpath(os.path.join(root, name), data))
    return sorted(out)


def shots(data, rel):
    """(label, layout, animation or None, frame, box) for the layout and each animation's ends."""
    tree = ET.parse(os.path.join(data, rel))
    root = tree.getroot()
    box = (float(root.get("width", FRAME_W)), float(root.get("height", FRAME_H)))
    out = [(rel, rel, None, 0, box)]
    timeline = root.find("Timeline")
    if timeline is not None:
        for anim in timeline.findall("Animation"):
            name, start, end = anim.get("name"), int(anim.get("start")), int(anim.get("end"))
            out.append((f"{rel} {name}:first", rel, name, 0, box))
            out.append((f"{rel} {name}:last", rel, name, end - start, box))
    return out


def render(tool, data, tmp, index, shot):
    label, rel, anim, frame, box = shot
    png = os.path.join(tmp, f"{index:04d}.png")
    cmd = [tool, "layout", rel, "--out", png, "--data", data]
    if anim:
        cmd += ["--anim", anim, "--frame", str(frame)]
    result = subprocess.run(cmd, capture_output=True, text=True)
    problems = [l for l in result.stderr.splitlines() if l.startswith(("[warning]", "[error]"))]
    if result.returncode != 0 or not os.path.exists(png):
        problems.append(f"render failed: {result.stderr.strip()}")
    return png, problems


def cell(x, y, png, label, box):
    # hairball-tool turns the frame to landscape for a layout wider than high
    fw, fh = (FRAME_H, FRAME_W) if box[0] > box[1] else (FRAME_W, FRAME_H)
    bw, bh = min(box[0], fw), min(box[1], fh)
    s = min(CELL_W / bw, (CELL_H - LABEL_H) / bh)
    w, h = bw * s, bh * s
    data = base64.b64encode(open(png, "rb").read()).decode() if png else ""
    ox, oy = x + (CELL_W - w) / 2, y + (CELL_H - LABEL_H - h) / 2
    out = f'<rect x="{x + 1}" y="{y + 1}" width="{CELL_W - 2}" height="{CELL_H - 2}" fill="#ffffff" stroke="#d0c4b4"/>'
    # the frame's lower-left bw x bh points, drawn in the cell
    out += (f'<svg x="{ox:.1f}" y="{oy:.1f}" width="{w:.1f}" height="{h:.1f}" viewBox="0 {fh - bh} {bw} {bh}">'
            f'<rect x="0" y="0" width="{fw}" height="{fh}" fill="#e8e2da"/>'
            f'<image x="0" y="0" width="{fw}" height="{fh}" xlink:href="data:image/png;base64,{data}"/></svg>')
    lines = label.replace("cs/common/", "common/").replace("cs/zh-Hans/", "zh-Hans/").split(" ")
    for k, part in enumerate(lines[:2]):
        esc = part.replace("&", "&amp;").replace("<", "&lt;")
        size = min(12.0, (CELL_W - 8) / (0.56 * max(1, len(part))))  # long file names shrink to fit
        out += (f'<text x="{x + CELL_W / 2}" y="{y + CELL_H - LABEL_H + 13 + k * 15}" font-family="{FONT}" font-size="{size:.1f}" '
                f'text-anchor="middle" fill="#3a2a1a">{esc}</text>')
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tool", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    data = os.path.abspath(args.data)
    body, problems = "", []
    with tempfile.TemporaryDirectory() as tmp:
        # whole screens first: the real layouts nested the way the game stacks them
        screens = os.path.join(tmp, "screens")
        os.makedirs(screens)
        composed = []
        for name, doc in layouts.screen_compositions().items():
            path = os.path.join(screens, name)
            with open(path, "w", encoding="utf-8") as f:
                f.write(doc)
            composed.append((f"{name} (screen)", path, None, 0, (FRAME_W, FRAME_H)))
        all_shots = composed + [s for rel in layout_files(data) for s in shots(data, rel)]
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda a: render(args.tool, data, tmp, *a), enumerate(all_shots)))
        for i, (shot, (png, probs)) in enumerate(zip(all_shots, results)):
            problems += [f"{shot[0]}: {p}" for p in probs]
            x, y = (i % COLS) * CELL_W, (i // COLS) * CELL_H
            body += cell(x, y, png if os.path.exists(png) else None, shot[0], shot[4])
        rows = (len(all_shots) + COLS - 1) // COLS
        sheet = os.path.join(tmp, "sheet.svg")
        with open(sheet, "w", encoding="utf-8") as f:
            f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                    f'width="{COLS * CELL_W}" height="{rows * CELL_H}"><rect width="100%" height="100%" fill="#f4efe8"/>'
                    f'{body}</svg>')
        subprocess.run(["rsvg-convert", "--format", "png", "--output", os.path.abspath(args.out), sheet], check=True)
    for p in problems:
        print(p, file=sys.stderr)
    print(f"{args.out}: {len(all_shots)} pictures of {len(layout_files(data))} layouts"
          + (f", {len(problems)} problems (above)" if problems else ""))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
