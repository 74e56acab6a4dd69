#!/usr/bin/python3
"""Writes the page's own files beside the program emcc made, and names the build.

    page_files.py --page SRC_PAGE_FOLDER --out PAGE_FOLDER

Draws the icons (192 and 512 pixels, and a maskable 512) from packaging/make_icon.py, deflated
again losslessly (optipng: a quarter smaller than rsvg-convert writes them), copies the
manifests (one a language) and the loader, then writes hairball.html and sw.js with the build in them: an id that
is a digest of every file of the page, and each file's size and SHA-256, so that the page checks
what it downloads and the service worker keeps exactly one build.
"""

import argparse
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
MAKE_ICON = os.path.join(HERE, "..", "..", "packaging", "make_icon.py")
PROGRAM = ("hairball.js", "hairball.wasm", "hairball.data")
COPIED = ("page_loader.js", "page_words.js", "hairball.webmanifest", "hairball.en.webmanifest", "hairball.ja.webmanifest")
ICONS = (("icon-192.png", 192, []), ("icon-512.png", 512, []), ("icon-maskable-512.png", 512, ["--maskable"]))
TEMPLATED = ("hairball.html", "sw.js")


def write_if_changed(path, data):
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def draw_icons(out):
    for name, size, words in ICONS:
        svg = subprocess.run([sys.executable, MAKE_ICON] + words, capture_output=True, check=True).stdout
        with tempfile.TemporaryDirectory() as scratch:
            png = os.path.join(scratch, name)
            subprocess.run(["rsvg-convert", "--format", "png", "-w", str(size), "-h", str(size), "-o", png],
                           input=svg, check=True)
            subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", png], check=True)
            with open(png, "rb") as f:
                write_if_changed(os.path.join(out, name), f.read())


def name_package_by_its_data(out):
    """emcc's file packager names the content package with a random id at every link. The id only
    keys a cache the page does not use: the data's own digest stands in for it, so the same
    content and code give the same page, and a rebuild does not send returning players the page
    again."""
    with open(os.path.join(out, "hairball.data"), "rb") as f:
        name = hashlib.sha256(f.read()).hexdigest()[:32].encode()
    path = os.path.join(out, "hairball.js")
    with open(path, "rb") as f:
        code = f.read()
    named, count = re.subn(rb'"package_uuid":"[^"]*"', b'"package_uuid":"' + name + b'"', code)
    if count != 1:
        sys.exit(f"page files: {path} names {count} content packages, not one")
    write_if_changed(path, named)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    draw_icons(args.out)
    name_package_by_its_data(args.out)
    for name in COPIED:
        with open(os.path.join(args.page, name), "rb") as f:
            write_if_changed(os.path.join(args.out, name), f.read())
    files = {}
    for name in PROGRAM + COPIED + tuple(icon[0] for icon in ICONS):
        with open(os.path.join(args.out, name), "rb") as f:
            data = f.read()
        files[name] = {"size": len(data), "sha256": hashlib.sha256(data).hexdigest()}
    templates = {}
    for name in TEMPLATED:
        with open(os.path.join(args.page, name), encoding="utf-8") as f:
            templates[name] = f.read()
    digest = hashlib.sha256(json.dumps(files, sort_keys=True).encode())
    for name in TEMPLATED:
        digest.update(templates[name].encode())
    files["hairball.html"] = {"size": 0, "sha256": ""}  # holds the build: known by naming it
    build = json.dumps({"id": digest.hexdigest()[:20], "files": files}, sort_keys=True)
    for name in TEMPLATED:
        write_if_changed(os.path.join(args.out, name), templates[name].replace("@BUILD@", build).encode())
    total = sum(f["size"] for f in files.values())
    print(f"web page: build {digest.hexdigest()[:20]}, {len(files)} files, {total} bytes")


if __name__ == "__main__":
    main()
