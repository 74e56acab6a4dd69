#!/usr/bin/python3
"""The page's cut fonts cover every text of the content, of every language folder (the real
content), and the check finds a character a cut font lacks (a language folder of its own with a
character the font has not)."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "web", "page_content.py")


def run_check(content, sources):
    return subprocess.run([sys.executable, TOOL, "--check", "--content", content, "--sources", sources],
                          capture_output=True, text=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", required=True)
    parser.add_argument("--sources", required=True)
    args = parser.parse_args()
    try:
        import fontTools  # noqa: F401
    except ImportError:
        print("skipped: python3-fonttools is not installed (tools/setup.sh installs it)")
        sys.exit(77)
    real = run_check(args.content, args.sources)
    print(real.stdout + real.stderr, end="")
    ok = real.returncode == 0
    with tempfile.TemporaryDirectory() as folder:
        font = next(os.path.join(base, name) for base, _dirs, files in os.walk(args.content)
                    for name in files if name.endswith(".ttf"))
        os.makedirs(os.path.join(folder, "font"))
        shutil.copyfile(font, os.path.join(folder, "font", "font.ttf"))
        os.makedirs(os.path.join(folder, "text", "xx"))
        with open(os.path.join(folder, "text", "xx", "strings.xml"), "w", encoding="utf-8") as f:
            f.write("<strings><string>猫 &#x1F63A; ok</string></strings>\n")
        empty_sources = os.path.join(folder, "src")
        os.makedirs(empty_sources)
        lacking = run_check(folder, empty_sources)
        found = lacking.returncode == 1 and "U+1F63A" in lacking.stderr and "text/xx/strings.xml" in lacking.stderr
        print(("ok   " if found else "FAIL ") + "a character the font lacks, in a new language folder, is reported")
        ok = ok and found
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
