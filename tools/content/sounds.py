"""Every sound of the game, synthesised with sox (run in its repeatable mode, so output is stable).

Music loops are little plucked melodies over soft chords; effects are short blips, sweeps and
chimes; cat cries are pitch sweeps shaped like a meow, higher for kittens and lower for the big
cats, and a purr for a sleeping cat.
"""

import os
import subprocess
import tempfile

RATE = "22050"
SOX = ["sox", "-R", "-q"]

# (base, suffix) of the cat cries: base by animation, suffix by cat voice
CRY_BASES = ("joy", "relax", "sleep_joy")
CRY_VOICES = {"_kitten": 1.5, "": 1.0, "_fat": 0.72, "_jb": 0.58}


def _run(args):
    subprocess.run(SOX + args, check=True)


def _out(path):
    return ["-b", "16", "-c", "1", "-r", RATE, path]


def _tone(path, seconds, voices, effects=()):
    _run(["-n"] + _out(path) + ["synth", f"{seconds}"] + voices.split() + list(effects))


def _concat(path, parts):
    _run(parts + _out(path))


def _mix(path, parts):
    _run(["-m"] + parts + _out(path))


NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def _freq(note):
    name, octave = note[:-1], int(note[-1])
    semis = NOTES[name[0]] + (1 if name.endswith("#") else 0) + 12 * (octave - 4)
    return 440.0 * 2 ** (semis / 12)


def _melody(path, notes, beat, tmp, instrument="pluck", gain="-6"):
    parts = []
    for i, (note, beats) in enumerate(notes):
        p = os.path.join(tmp, f"{os.path.basename(path)}_{i}.wav")
        secs = beat * beats
        if note == "-":
            _tone(p, secs, "sine 0", ["vol", "0"])
        else:
            _tone(p, secs, f"{instrument} {_freq(note):.2f}", ["fade", "0.005", f"{secs}", f"{min(0.08, secs / 2)}",
                                                                 "gain", gain])
        parts.append(p)
    _concat(path, parts)


def _chords(path, chords, beat, tmp):
    parts = []
    for i, (names, beats) in enumerate(chords):
        p = os.path.join(tmp, f"{os.path.basename(path)}_c{i}.wav")
        secs = beat * beats
        voices = "sine " + " sine ".join(f"{_freq(n):.2f}" for n in names)
        _tone(p, secs, voices, ["fade", "0.3", f"{secs}", "0.3", "gain", "-24"])
        parts.append(p)
    _concat(path, parts)


def music(out_dir, tmp):
    bgm = os.path.join(out_dir, "sound", "bgm")
    os.makedirs(bgm, exist_ok=True)
    # the room's tune: easy-going, 4 bars of 4 beats at 100 bpm (9.6 s, played looping)
    beat = 0.6
    tune = [("E5", 1), ("G5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 1), ("C5", 2),
            ("D5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("D5", 2), ("-", 2),
            ("C5", 1), ("E5", 1), ("G5", 1), ("C6", 1), ("A5", 1), ("G5", 1), ("E5", 2),
            ("F5", 1), ("E5", 1), ("D5", 1), ("E5", 1), ("C5", 2), ("-", 2)]
    chords = [(("C4", "E4", "G4"), 8), (("F3", "A3", "C4"), 4), (("G3", "B3", "D4"), 4),
              (("A3", "C4", "E4"), 4), (("F3", "A3", "C4"), 4), (("G3", "B3", "D4"), 4), (("C4", "E4", "G4"), 4)]
    m, c = os.path.join(tmp, "normal_m.wav"), os.path.join(tmp, "normal_c.wav")
    _melody(m, tune, beat, tmp)
    _chords(c, chords, beat, tmp)
    _mix(os.path.join(bgm, "normal.wav"), [m, c])
    # the boost: bouncy and quick, 30 s so it spans a whole boost
    beat = 0.25
    riff = [("C5", 1), ("E5", 1), ("G5", 1), ("E5", 1), ("A5", 1), ("G5", 1), ("E5", 1), ("G5", 1),
            ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1), ("G5", 2), ("E5", 2)]
    bass = [(("C3", "G3"), 8), (("F3", "C4"), 4), (("G3", "D4"), 4)]
    m, c = os.path.join(tmp, "boost_m.wav"), os.path.join(tmp, "boost_c.wav")
    _melody(m, riff, beat, tmp, "pluck", "-4")
    _chords(c, bass, beat, tmp)
    bar = os.path.join(tmp, "boost_bar.wav")
    _mix(bar, [m, c])
    _concat(os.path.join(bgm, "boost.wav"), [bar] * 7 + [bar])  # 8 bars of 4 s = 32 s


def effects(out_dir, tmp):
    se = os.path.join(out_dir, "sound", "se")
    os.makedirs(se, exist_ok=True)
    p = lambda name: os.path.join(se, name)
    # button: a soft wooden tick
    _tone(p("tap.wav"), 0.08, "pluck 880", ["fade", "0", "0.08", "0.05", "gain", "-3"])
    # a tap on the cat: a bouncy "pop"
    _tone(p("cat_tap.wav"), 0.14, "sine 500:1100", ["fade", "0.005", "0.14", "0.08", "gain", "-4"])
    # a hairball landing in the basket: a tiny bright blip
    _tone(p("gather.wav"), 0.07, "sine 1500:2200", ["fade", "0", "0.07", "0.05", "gain", "-8"])
    # stroking the floor: a brush of pink noise
    _tone(p("swipe.wav"), 0.3, "pinknoise", ["highpass", "1500", "fade", "0.05", "0.3", "0.2", "gain", "-10"])
    # turning a page: a paper rustle
    _tone(p("page_turning.wav"), 0.25, "brownnoise", ["bandpass", "2500", "800", "fade", "0.02", "0.25", "0.18",
                                                      "gain", "-4"])
    # level up: a rising three-note chime
    parts = []
    for i, f in enumerate((_freq("C5"), _freq("E5"), _freq("G5"), _freq("C6"))):
        q = os.path.join(tmp, f"lvl{i}.wav")
        secs = 0.12 if i < 3 else 0.4
        _tone(q, secs, f"pluck {f:.2f}", ["fade", "0", f"{secs}", f"{secs * 0.7:.2f}", "gain", "-3"])
        parts.append(q)
    _concat(p("levelup.wav"), parts)
    # the omen: a shimmering twinkle
    _tone(p("flashing.wav"), 0.9, "sine 2000:3000 sine 2500:3500", ["tremolo", "12", "80", "fade", "0.05", "0.9", "0.5",
                                                                      "gain", "-12"])
    # tapping the dream balloon: a dreamy downward glissando with a sparkle
    a, b = os.path.join(tmp, "del_a.wav"), os.path.join(tmp, "del_b.wav")
    _tone(a, 0.8, "sine 1400:500", ["fade", "0.01", "0.8", "0.4", "gain", "-6"])
    _tone(b, 0.8, "pluck 1760", ["fade", "0", "0.8", "0.6", "gain", "-10"])
    _mix(p("delusion.wav"), [a, b])


def cries(out_dir, tmp):
    se = os.path.join(out_dir, "sound", "se")
    os.makedirs(se, exist_ok=True)
    for suffix, k in CRY_VOICES.items():
        lo, hi = 420 * k, 760 * k
        # joy: a bright "nya-a!" that rises and falls
        a, b = os.path.join(tmp, f"j{suffix}a.wav"), os.path.join(tmp, f"j{suffix}b.wav")
        _tone(a, 0.16, f"sawtooth {lo:.0f}:{hi:.0f}", ["lowpass", f"{2400 * k:.0f}", "fade", "0.02", "0.16", "0", "gain", "-14"])
        _tone(b, 0.32, f"sawtooth {hi:.0f}:{lo * 0.9:.0f}", ["lowpass", f"{2000 * k:.0f}", "fade", "0", "0.32", "0.2", "gain", "-14"])
        _concat(os.path.join(se, f"cat_cry_joy{suffix}.wav"), [a, b])
        # relax: a short, soft "mrrp"
        _tone(os.path.join(se, f"cat_cry_relax{suffix}.wav"), 0.28, f"triangle {lo * 0.9:.0f}:{lo * 1.2:.0f}",
              ["tremolo", "30", "60", "lowpass", f"{1500 * k:.0f}", "fade", "0.03", "0.28", "0.15", "gain", "-6"])
        # sleep_joy: a contented purr
        _tone(os.path.join(se, f"cat_cry_sleep_joy{suffix}.wav"), 1.2, "brownnoise",
              ["lowpass", f"{300 * k:.0f}", "tremolo", f"{24 / max(k, 0.8):.0f}", "90", "fade", "0.2", "1.2", "0.4",
               "gain", "-2"])


def build(out_dir):
    with tempfile.TemporaryDirectory() as tmp:
        music(out_dir, tmp)
        effects(out_dir, tmp)
        cries(out_dir, tmp)


def sound_paths():
    out = ["sound/bgm/normal.wav", "sound/bgm/boost.wav"]
    out += [f"sound/se/{n}.wav" for n in ("tap", "cat_tap", "gather", "swipe", "page_turning", "levelup", "flashing",
                                          "delusion")]
    out += [f"sound/se/cat_cry_{b}{s}.wav" for b in CRY_BASES for s in CRY_VOICES]
    return out
