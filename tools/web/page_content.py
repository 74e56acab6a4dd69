#!/usr/bin/python3
"""The content folder as the page sends it: the game's content made small without a visible change.

    page_content.py --content DIR --sources SRC --out DIR --work DIR [--jobs N]
    page_content.py --check --content DIR --sources SRC

- Fonts are cut to the characters the game can show: every text of every file in the content
  (whatever its language folder) and the text written into the program's sources, plus printable
  ASCII. --check cuts the content's fonts the same way and says (exit status 1, each missing
  character with a file that uses it) whether every cut covers them all; the build checks the
  fonts it cuts alike.
- Pictures are recompressed losslessly (optipng), then palette-reduced (pngquant) only where no
  pixel's premultiplied colour moves by more than PICTURE_LIMIT of 255, then deflated again by
  zopflipng where that is smaller, then sent as WebP lossless where that is smaller and decodes to
  the very same pixels (transparent ones' colours too: the game filters its pictures linearly). It
  keeps its name: the game's decoder knows a picture by its header.
- Sounds are resampled to the lowest rate whose round trip stays SOUND_LIMIT_DB below the sound. A
  sound whose samples are one stretch repeated (a tune of identical bars) is sent as that stretch
  and listed in REPEATS with its count; the page decodes it back into a wave if it came as Ogg
  Vorbis and repeats it again before the game starts. Every sound is sent as Ogg Vorbis (quality
  VORBIS_QUALITY, transparent to the ear) where that takes at most VORBIS_SHARE of the wave's
  bytes; it keeps its name, and the mixer knows it by its header.
- A file identical to another is sent once and listed in COPIES; the page copies it again.
Everything else is copied. Results are kept in WORK by their input's hash, so a second run only
copies.
"""

import argparse
import concurrent.futures
import hashlib
import html
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

PICTURE_LIMIT = 8
SOUND_RATES = (8000, 11025, 16000)
SOUND_LIMIT_DB = -60.0
VORBIS_QUALITY = 6
VORBIS_SHARE = 0.75
FONTS = (".ttf", ".ttc", ".otf")
PICTURES = (".png",)
SOUNDS = (".wav",)
BINARY = FONTS + PICTURES + SOUNDS + (".jpg", ".ogg")
SOURCE_TEXTS = (".cpp", ".h")
REPEATS = "page_repeats.txt"
COPIES = "page_copies.txt"
MOST_REPEATS = 16


def shown_characters(text):
    """The characters a text can put on screen: XML character references read, controls dropped."""
    text = re.sub(r"&#x([0-9a-fA-F]+);", lambda m: chr(int(m.group(1), 16)), text)
    text = re.sub(r"&#([0-9]+);", lambda m: chr(int(m.group(1))), text)
    text = html.unescape(text)
    return {c for c in text if c.isprintable() and c != "\ufeff"}


def used_characters(content, sources):
    """Every character the game may draw, each with one file that uses it."""
    used = {chr(c): "printable ASCII" for c in range(0x20, 0x7F)}
    for root, folder in ((content, content), (sources, sources)):
        for base, _dirs, files in os.walk(folder):
            for name in sorted(files):
                path = os.path.join(base, name)
                ext = os.path.splitext(name)[1].lower()
                if ext in BINARY or (root is sources and ext not in SOURCE_TEXTS):
                    continue
                with open(path, "rb") as f:
                    data = f.read()
                try:
                    text = data.decode("utf-8")
                except UnicodeDecodeError:
                    sys.exit(f"page content: {path} is neither a picture, a sound, a font nor UTF-8 text")
                for c in shown_characters(text):
                    used.setdefault(c, os.path.relpath(path, root))
    return used


def font_characters(path):
    from fontTools.ttLib import TTFont
    font = TTFont(path, fontNumber=0, lazy=True)
    return set(chr(c) for c in font.getBestCmap())


def missing_characters(font_path, used):
    covered = font_characters(font_path)
    return sorted((c, where) for c, where in used.items() if c not in covered and not c.isspace())


def cut_font(source, target, characters):
    import logging
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    from fontTools import subset
    from fontTools.ttLib import TTFont
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.layout_features = ["*"]
    options.notdef_outline = True
    options.hinting = True
    # The source's own modification time is kept: the same content gives the same bytes, so a
    # rebuild does not make returning players download the page again.
    font = TTFont(source, fontNumber=0, recalcTimestamp=False)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    font.save(target)


def premultiplied(image):
    from PIL import ImageChops
    red, green, blue, alpha = image.convert("RGBA").split()
    return [ImageChops.multiply(c, alpha) for c in (red, green, blue)] + [alpha]


def same_pixels(path_a, path_b):
    from PIL import Image, ImageChops
    a, b = Image.open(path_a).convert("RGBA"), Image.open(path_b).convert("RGBA")
    return a.size == b.size and ImageChops.difference(a, b).getbbox() is None


def largest_difference(path_a, path_b):
    from PIL import Image, ImageChops
    a, b = Image.open(path_a), Image.open(path_b)
    if a.size != b.size:
        return 255
    return max(ImageChops.difference(x, y).getextrema()[1] for x, y in zip(premultiplied(a), premultiplied(b)))


def small_picture(source, target, scratch):
    lossless = os.path.join(scratch, "lossless.png")
    shutil.copyfile(source, lossless)
    subprocess.run(["optipng", "-quiet", "-o2", "-strip", "all", lossless], check=True)
    best = lossless
    palette = os.path.join(scratch, "palette.png")
    quantised = subprocess.run(["pngquant", "--force", "--nofs", "--speed", "3", "--output", palette, "256", lossless])
    if quantised.returncode == 0 and os.path.getsize(palette) < os.path.getsize(lossless) \
            and largest_difference(lossless, palette) <= PICTURE_LIMIT:
        subprocess.run(["optipng", "-quiet", "-o2", palette], check=True)
        best = palette
    # zopfli's deflate finds a few per cent more than optipng's, with the same pixels.
    deflated = os.path.join(scratch, "deflated.png")
    subprocess.run(["zopflipng", "-y", best, deflated], capture_output=True, check=True)
    if os.path.getsize(deflated) < os.path.getsize(best):
        best = deflated
    # WebP's lossless coding takes about a quarter less again. exact keeps the colours of
    # transparent pixels, which linear filtering blends into the edges.
    from PIL import Image
    webp = os.path.join(scratch, "lossless.webp")
    with Image.open(best) as image:
        image.convert("RGBA").save(webp, "WEBP", lossless=True, quality=100, method=6, exact=True)
    if os.path.getsize(webp) < os.path.getsize(best) and same_pixels(best, webp):
        best = webp
    shutil.copyfile(best, target)


def sound_rms(arguments):
    result = subprocess.run(["sox"] + arguments + ["-n", "stat"], capture_output=True, text=True, check=True)
    return float(re.search(r"RMS\s+amplitude:\s+([0-9.eE+-]+)", result.stderr).group(1))


def small_sound(source, target, scratch):
    rate = int(subprocess.run(["soxi", "-r", source], capture_output=True, text=True, check=True).stdout)
    signal = sound_rms([source])
    for lower in SOUND_RATES:
        if lower >= rate or signal == 0:
            break
        down, back = os.path.join(scratch, "down.wav"), os.path.join(scratch, "back.wav")
        subprocess.run(["sox", "-R", source, "-r", str(lower), down], check=True)
        subprocess.run(["sox", "-R", down, "-r", str(rate), back], check=True)
        lost = sound_rms(["-m", "-v", "1", source, "-v", "-1", back])
        if 20 * math.log10(max(lost, 1e-12) / signal) <= SOUND_LIMIT_DB:
            shutil.copyfile(down, target)
            return
    shutil.copyfile(source, target)


def vorbis_sound(source, target, scratch):
    """The wave as Ogg Vorbis where that pays, the wave itself otherwise."""
    encoded = os.path.join(scratch, "sound.ogg")
    # -R: a fixed stream serial number, so the same sound gives the same bytes.
    subprocess.run(["sox", "-R", source, "-C", str(VORBIS_QUALITY), encoded], check=True)
    pays = os.path.getsize(encoded) <= VORBIS_SHARE * os.path.getsize(source)
    shutil.copyfile(encoded if pays else source, target)


def repeated(path):
    """How many times the sound's samples repeat one stretch (1: not at all), and the stretch."""
    import wave
    with wave.open(path, "rb") as w:
        params, frames = w.getparams(), w.readframes(w.getnframes())
    count = params.nframes
    for times in range(MOST_REPEATS, 1, -1):
        if count % times == 0:
            stretch = frames[:len(frames) // times]
            if stretch * times == frames:
                return times, params, stretch
    return 1, params, frames


def write_stretch(path, params, stretch):
    import wave
    with wave.open(path, "wb") as w:
        w.setparams(params)
        w.writeframes(stretch)


def make_small(job):
    kind, source, kept = job
    if not os.path.exists(kept):
        os.makedirs(os.path.dirname(kept), exist_ok=True)
        with tempfile.TemporaryDirectory() as scratch:
            made = os.path.join(scratch, "made")
            {"picture": small_picture, "sound": small_sound, "vorbis": vorbis_sound}[kind](source, made, scratch)
            os.replace(made, kept)
    return kept


def digest(path, salt):
    h = hashlib.sha256(salt.encode())
    with open(path, "rb") as f:
        h.update(f.read())
    return h.hexdigest()


def build(args):
    if not os.path.isdir(args.content) or not os.listdir(args.content):
        sys.exit(f"page content: no content in '{args.content}'")
    from PIL import features
    if not features.check("webp"):
        sys.exit("page content: this Pillow writes no WebP (Debian's python3-pil does: tools/setup.sh web)")
    used = used_characters(args.content, args.sources)
    # The recipe's own text is part of every key: a changed limit remakes what it touches.
    with open(__file__, "rb") as f:
        recipe = hashlib.sha256(f.read()).hexdigest()[:16]
    font_key = hashlib.sha256(("".join(sorted(used)) + recipe).encode()).hexdigest()
    jobs, copies, produced = [], [], set()
    for base, _dirs, files in os.walk(args.content):
        for name in files:
            source = os.path.join(base, name)
            rel = os.path.relpath(source, args.content)
            produced.add(rel)
            ext = os.path.splitext(name)[1].lower()
            if ext in FONTS:
                kept = os.path.join(args.work, "font", digest(source, font_key) + ".ttf")
                jobs.append(("font", source, kept, rel))
            elif ext in PICTURES or ext in SOUNDS:
                kind = "picture" if ext in PICTURES else "sound"
                jobs.append((kind, source, os.path.join(args.work, kind, digest(source, recipe) + ext), rel))
            else:
                copies.append((source, rel))
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = []
        for kind, source, kept, rel in jobs:
            if kind == "font":
                if not os.path.exists(kept):
                    os.makedirs(os.path.dirname(kept), exist_ok=True)
                    part = f"{kept}.{os.getpid()}.part"  # builds may share the folder
                    cut_font(source, part, used)
                    missing = missing_characters(part, used)
                    if missing:
                        report_missing(rel, missing)
                        sys.exit(1)
                    os.replace(part, kept)
                copies.append((kept, rel))
            else:
                futures.append((pool.submit(make_small, (kind, source, kept)), rel))
        repeats = []
        for future, rel in futures:
            kept = future.result()
            if rel.lower().endswith(SOUNDS):
                times, params, stretch = repeated(kept)
                if times > 1:
                    once = kept + f".once{times}.wav"
                    if not os.path.exists(once):
                        write_stretch(f"{once}.{os.getpid()}.part", params, stretch)
                        os.replace(f"{once}.{os.getpid()}.part", once)
                    kept = once
                    repeats.append(f"{rel} {times}\n")
                kept = make_small(("vorbis", kept, kept + ".vorbis"))
            copies.append((kept, rel))
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(args.out, REPEATS), "w", encoding="utf-8") as f:
            f.write("".join(sorted(repeats)))
        produced.add(REPEATS)
    # A file identical to another is sent once and copied again in the page.
    originals, sent, copied = {}, [], []
    for source, rel in sorted(copies, key=lambda pair: pair[1]):
        key = digest(source, "")
        if key in originals:
            copied.append(f"{rel} {originals[key]}\n")
            produced.discard(rel)
        else:
            originals[key] = rel
            sent.append((source, rel))
    with open(os.path.join(args.out, COPIES), "w", encoding="utf-8") as f:
        f.write("".join(copied))
    produced.add(COPIES)
    for source, rel in sent:
        target = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        if not os.path.exists(target) or digest(target, "") != digest(source, ""):
            shutil.copyfile(source, target)
    for base, _dirs, files in os.walk(args.out):
        for name in files:
            path = os.path.join(base, name)
            if os.path.relpath(path, args.out) not in produced:
                os.remove(path)
    raw = sum(os.path.getsize(os.path.join(args.content, rel)) for rel in produced | {r for _s, r in copies}
              if rel not in (REPEATS, COPIES))
    small = sum(os.path.getsize(os.path.join(args.out, rel)) for rel in produced)
    print(f"page content: {len(copies)} files, {raw} bytes -> {small} bytes in {len(produced)} files; fonts cut to"
          f" {len(used)} characters")


def report_missing(font, missing):
    print(f"page content: {font} lacks {len(missing)} characters the game shows:", file=sys.stderr)
    for c, where in missing[:40]:
        print(f"  U+{ord(c):04X} {c} (in {where})", file=sys.stderr)


def check(args):
    """Cuts every font of the content as the build does and says whether each cut covers every
    character the game may show."""
    used = used_characters(args.content, args.sources)
    fonts = [os.path.join(base, name) for base, _dirs, files in os.walk(args.content)
             for name in files if os.path.splitext(name)[1].lower() in FONTS]
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        for font in fonts:
            cut = os.path.join(scratch, "cut.ttf")
            cut_font(font, cut, used)
            missing = missing_characters(cut, used)
            if missing:
                report_missing(os.path.relpath(font, args.content), missing)
                failed = True
    print(f"page content: {len(used)} characters, {len(fonts)} cut fonts checked")
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", required=True)
    parser.add_argument("--sources", required=True, help="the program's sources (src/)")
    parser.add_argument("--out")
    parser.add_argument("--work")
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    if args.check:
        sys.exit(check(args))
    if not args.out or not args.work:
        parser.error("--out and --work are needed to build")
    build(args)


if __name__ == "__main__":
    main()
