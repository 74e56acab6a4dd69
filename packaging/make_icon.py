#!/usr/bin/env python3
"""Writes the game's application icon as SVG to standard output: the head of the cat a new game
starts with (cat 05) on a rounded badge, drawn with the content's own cat pictures (tools/content).
With --maskable the badge fills the square and the head keeps inside its middle four fifths, so a
phone may cut any shape out of it (the web page's maskable icon)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools", "content"))

import cats  # noqa: E402
from svgkit import g, rect, svg  # noqa: E402


def main():
    head, head_clip = cats.head_svg(5, "open")
    if "--maskable" in sys.argv[1:]:
        body = rect(0, 0, 256, 256, fill="#fff1d6")
        body += g(head, transform="translate(49,56) scale(0.6)")
    else:
        body = rect(8, 8, 240, 240, rx=52, fill="#fff1d6", stroke="#e8c9a0", stroke_width=8)
        body += g(head, transform="translate(13,22) scale(0.886)")
    sys.stdout.write(svg(256, 256, body, head_clip))


if __name__ == "__main__":
    main()
