#!/usr/bin/env python3
"""Builds the content folder the programs read: a copy of data/ plus everything generated.

    build_content.py --source DATA_DIR --out OUT_DIR [--work WORK_DIR] [--jobs N]

Generated: pictures (SVG rendered to PNG by rsvg-convert), the hairball sprite sheet and its
property list, the cats' animation tables, every layout file, the sounds (sox) and the fonts
(copied from Debian's fonts-wqy-microhei). Output depends only on the repository and those
tools: no clocks, no unseeded randomness. SVG sources are kept in WORK_DIR; a picture whose SVG is
unchanged and whose PNG exists is not rendered again.
"""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import anim_tables  # noqa: E402
import layouts  # noqa: E402
import pictures  # noqa: E402
import scenery  # noqa: E402
import sounds  # noqa: E402

FONT_SOURCE = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
FONT_TARGETS = ("font/mplus/mplus-1m-regular.ttf", "Zevres/Zevttf.ttf")
SHEET = "image_ext/kedama/sprites"


PRODUCED = set()  # every path below the content folder this run made


def write_text(out, rel, content):
    PRODUCED.add(rel)
    path = os.path.join(out, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == content:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def copy_tree(source, out):
    for root, _dirs, files in os.walk(source):
        for name in files:
            src = os.path.join(root, name)
            rel = os.path.relpath(src, source)
            PRODUCED.add(rel)
            dst = os.path.join(out, rel)
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            shutil.copyfile(src, dst)


def render(svg_path, png_path):
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    subprocess.run(["rsvg-convert", "--format", "png", "--output", png_path, svg_path], check=True)
    return png_path


def render_all(docs, out, work, jobs):
    todo = []
    for rel, doc in docs.items():
        svg_path = os.path.join(work, "svg", os.path.splitext(rel)[0] + ".svg")
        png_path = os.path.join(out, rel)
        PRODUCED.add(rel)
        os.makedirs(os.path.dirname(svg_path), exist_ok=True)
        unchanged = False
        if os.path.exists(svg_path) and os.path.exists(png_path):
            with open(svg_path, encoding="utf-8") as f:
                unchanged = f.read() == doc
        if not unchanged:
            with open(svg_path, "w", encoding="utf-8") as f:
                f.write(doc)
            todo.append((svg_path, png_path))
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for fut in [pool.submit(render, s, p) for s, p in todo]:
            fut.result()
    return len(todo)


def sheet_plist(frames, size, texture):
    """The sprite sheet's property list in the common packer layout (format 2)."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "  <key>frames</key>", "  <dict>"]
    for name in sorted(frames):
        x, y, w, h = frames[name]
        lines += [f"    <key>{name}</key>", "    <dict>",
                  f"      <key>frame</key><string>{{{{{x},{y}}},{{{w},{h}}}}}</string>",
                  "      <key>offset</key><string>{0,0}</string>",
                  "      <key>rotated</key><false/>",
                  f"      <key>sourceColorRect</key><string>{{{{0,0}},{{{w},{h}}}}}</string>",
                  f"      <key>sourceSize</key><string>{{{w},{h}}}</string>", "    </dict>"]
    lines += ["  </dict>", "  <key>metadata</key>", "  <dict>",
              "    <key>format</key><integer>2</integer>",
              f"    <key>size</key><string>{{{size[0]},{size[1]}}}</string>",
              f"    <key>textureFileName</key><string>{texture}</string>", "  </dict>", "</dict>", "</plist>", ""]
    return "\n".join(lines)


def remove_stale(out, work):
    """Deletes what an earlier run made and this one did not (a renamed or dropped file), so the
    content folder never holds a leftover that the game or its tests could still find."""
    listing = os.path.join(work, "produced.txt")
    if os.path.exists(listing):
        with open(listing, encoding="utf-8") as f:
            for rel in f.read().splitlines():
                if rel and rel not in PRODUCED and os.path.isfile(os.path.join(out, rel)):
                    os.remove(os.path.join(out, rel))
    os.makedirs(work, exist_ok=True)
    with open(listing, "w", encoding="utf-8") as f:
        f.write("\n".join(sorted(PRODUCED)) + "\n")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--source", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--work")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--stamp")
    args = ap.parse_args()
    out = os.path.abspath(args.out)
    work = os.path.abspath(args.work or os.path.join(out, "..", "content_work"))
    os.makedirs(out, exist_ok=True)

    copy_tree(args.source, out)
    for rel, doc in anim_tables.all_tables().items():
        write_text(out, rel, doc)
    for rel, doc in layouts.all_layout_documents().items():
        write_text(out, rel, doc)

    docs = pictures.all_pictures()
    sheet_svg, frames, size = scenery.hairball_sheet()
    docs[SHEET + ".png"] = sheet_svg
    write_text(out, SHEET + ".plist", sheet_plist(frames, size, os.path.basename(SHEET) + ".png"))
    rendered = render_all(docs, out, work, args.jobs)

    sounds.build(out)
    PRODUCED.update(sounds.sound_paths())
    for rel in FONT_TARGETS:
        PRODUCED.add(rel)
        dst = os.path.join(out, rel)
        os.makedirs(os.path.dirname(dst), exist_ok=True)
        shutil.copyfile(FONT_SOURCE, dst)

    remove_stale(out, work)
    if args.stamp:
        write_text(os.path.dirname(args.stamp), os.path.basename(args.stamp), "content built\n")
    print(f"content: {len(docs)} pictures ({rendered} rendered), {len(layouts.all_layouts())} layouts -> {out}")


if __name__ == "__main__":
    main()
