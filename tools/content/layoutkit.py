"""Writes layout files (the engine's XML layout format, docs/layout-format.md) from Python trees."""

from xml.sax.saxutils import quoteattr

FONT_PATH = "font/mplus/mplus-1m-regular.ttf"


def _fmt(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


class El:
    """One element: a node kind or a timeline element, with attributes and children."""

    def __init__(self, kind, name=None, children=(), **attrs):
        self.kind = kind
        self.attrs = {}
        if name is not None:
            self.attrs["name"] = name
        self.attrs.update({k: v for k, v in attrs.items() if v is not None})
        self.children = list(children)

    def add(self, *children):
        self.children.extend(children)
        return self

    def xml(self, indent=0):
        pad = "  " * indent
        a = "".join(f" {k}={quoteattr(_fmt(v))}" for k, v in self.attrs.items())
        if not self.children:
            return f"{pad}<{self.kind}{a}/>\n"
        inner = "".join(c.xml(indent + 1) for c in self.children)
        return f"{pad}<{self.kind}{a}>\n{inner}{pad}</{self.kind}>\n"


def Node(name=None, *children, **a):
    return El("Node", name, children, **a)


def Sprite(name, image, *children, **a):
    return El("Sprite", name, children, image=image, **a)


def Text(name, text, size=28, color="#7a4a2a", *children, **a):
    return El("Text", name, children, text=text, font=FONT_PATH, fontSize=size, color=color, **a)


# Button titles are dark on the pastel buttons: white on them falls short of a 4.5 contrast.
TITLE_COLOUR = "#3a1e08"


def Button(name, normal, pressed=None, disabled=None, title=None, title_size=30, *children, **a):
    extra = {}
    if title:
        extra = dict(title=title, titleFont=FONT_PATH, titleSize=title_size, titleColor=TITLE_COLOUR)
    return El("Button", name, children, normal=normal, pressed=pressed, disabled=disabled, **extra, **a)


def ImageView(name, image, *children, **a):
    return El("ImageView", name, children, image=image, **a)


def Panel(name, *children, **a):
    return El("Panel", name, children, **a)


def ListView(name, *children, **a):
    return El("ListView", name, children, **a)


def PageView(name, *children, **a):
    return El("PageView", name, children, **a)


def Layout(name, *children, width=720, height=1280, timeline=None):
    root = El("Layout", name, children, width=width, height=height)
    if timeline is not None:
        root.children.append(timeline)
    return root


def document(root):
    return '<?xml version="1.0" encoding="UTF-8"?>\n' + root.xml()


class Timeline:
    """Collects animations and key frames; writes one <Timeline> element.

    Every animated property gets keys at the start and end of every animation: an animation that
    does not move a property holds it at its neutral value, so no animation inherits a pose from
    another one's keys.
    """

    def __init__(self):
        self.animations = []      # (name, start, end)
        self.neutral = {}         # (node, key kind, attr tuple) -> values
        self.keys = {}            # (node, key kind) -> list of (frame, values dict, ease)
        self.events = []          # (node, frame, name)
        self._cursor = 0

    def prop(self, node, kind, **neutral):
        self.neutral[(node, kind)] = neutral

    def animation(self, name, length, keys=(), events=()):
        """keys: (node, kind, frame offset, values dict[, ease]); events: (node, frame offset, name)."""
        start = self._cursor
        end = start + length
        self.animations.append((name, start, end))
        touched = {}
        for k in keys:
            node, kind, off, values = k[:4]
            ease = k[4] if len(k) > 4 else None
            touched.setdefault((node, kind), []).append((start + off, values, ease))
        for pk, neutral in self.neutral.items():
            ks = touched.get(pk)
            if not ks:
                ks = [(start, neutral, None), (end, neutral, None)]
            self.keys.setdefault(pk, []).extend(ks)
        for node, off, ev in events:
            self.events.append((node, start + off, ev))
        self._cursor = end + 1
        return start, end

    def element(self):
        tl = El("Timeline")
        for name, s, e in self.animations:
            tl.add(El("Animation", name, start=s, end=e))
        nodes = []
        for (node, _k) in list(self.keys) + [(n, None) for n, _f, _e in self.events]:
            if node not in nodes:
                nodes.append(node)
        for node in nodes:
            track = El("Track", node=node)
            for (n, kind), ks in self.keys.items():
                if n != node:
                    continue
                for frame, values, ease in sorted(ks, key=lambda t: t[0]):
                    track.add(El(kind, frame=frame, ease=ease, **values))
            for n, frame, ev in self.events:
                if n == node:
                    track.add(El("Event", ev, frame=frame))
            tl.add(track)
        return tl
