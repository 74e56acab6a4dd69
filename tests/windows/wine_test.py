#!/usr/bin/python3
"""The Windows build (tools/windows.sh) under Wine, headless, against the Linux program.

    wine_test.py CASE --windows build/windows --linux-build BUILD --prefix WINEPREFIX

CASE is one of:
  session     the new player's scripted session, same seed and clock: its final state (dump-state)
              equals the Linux program's byte for byte, and its screenshots are pictures
  saves       a store written by the Linux program loads on Windows and one written on Windows
              loads on Linux: each side finds the same game in both
  user-folder the zip unpacked into a folder with a non-ASCII name and played from another one,
              with %APPDATA% and %TEMP% in a non-ASCII user folder: the content is found beside the
              program, the game keeps its store in %APPDATA%\\hairball\\store.sqlite, and the tool
              reads it there

Exit status 77 (a skip for CTest) when there is no Windows build or no Wine on this machine:
neither is a fault of the game.
"""

import argparse
import fcntl
import glob
import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile

SKIP = 77
SEED = "11"
CLOCK = 1750000000  # the new player's session starts here, as in tools/new_player_session.sh
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NEW_PLAYER = os.path.join(ROOT, "tests", "sdl", "data", "new_player_session.txt")
SHORT_PLAY = os.path.join(ROOT, "tests", "web", "session.txt")  # logo, taps, strokes, dump-state
RELOAD = os.path.join(ROOT, "tests", "web", "reload.txt")  # the room shown again, dump-state

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    return condition


def skip(reason):
    print(f"skipped: {reason}")
    sys.exit(SKIP)


def find_wine():
    for candidate in (shutil.which("wine64"), "/usr/lib/wine/wine64", shutil.which("wine")):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def windows_path(path):
    """A Linux path as the Windows program names it: Wine shows / as drive Z:."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Wine:
    def __init__(self, program, prefix):
        self.program = program
        self.env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all", TZ="UTC",
                        # no Mono or Gecko installer dialogs while the prefix is made
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        for name in ("DISPLAY", "WAYLAND_DISPLAY"):  # headless: Wine must not reach a desktop
            self.env.pop(name, None)
        os.makedirs(os.path.dirname(os.path.abspath(prefix)), exist_ok=True)
        # One test makes the prefix; the others running beside it wait for it.
        with open(prefix + ".lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            if not os.path.exists(os.path.join(prefix, "system.reg")):
                started = time.monotonic()
                made = subprocess.run([program, "wineboot", "--init"], env=self.env, capture_output=True,
                                      timeout=300)
                if made.returncode != 0 or not os.path.exists(os.path.join(prefix, "system.reg")):
                    skip(f"Wine could not make its prefix {prefix}: {made.stderr.decode(errors='replace')[-400:]}")
                print(f"made the Wine prefix {prefix} in {time.monotonic() - started:.1f} s", flush=True)

    def run(self, exe, args, cwd, extra_env=None, timeout=600):
        env = dict(self.env, **(extra_env or {}))
        return subprocess.run([self.program, exe, *args], cwd=cwd, env=env, capture_output=True, timeout=timeout)

    def start(self, exe, args, cwd, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        return subprocess.Popen([self.program, exe, *args], cwd=cwd, env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, start_new_session=True)


def tail(result):
    return (result.stdout + result.stderr).decode(errors="replace")[-1500:]


def play_linux(linux_build, script, cwd, clock, store=None):
    args = [os.path.join(linux_build, "src", "hairball"), "--headless", "--seed", SEED, "--clock", str(clock),
            "--data", os.path.join(linux_build, "data"), "--script", script]
    if store:
        args += ["--store", store]
    return subprocess.run(args, cwd=cwd, env=dict(os.environ, TZ="UTC"), capture_output=True, timeout=600)


def play_windows(wine, windows, script, cwd, clock, store=None, extra_env=None):
    args = ["--headless", "--seed", SEED, "--clock", str(clock), "--script", windows_path(script)]
    if store:
        args += ["--store", windows_path(store)]
    return wine.run(os.path.join(windows, "hairball.exe"), args, cwd, extra_env)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def first_difference(a, b):
    """Where two JSON states first part, for the failure's message."""
    try:
        left, right = json.loads(a), json.loads(b)
    except ValueError:
        return "not JSON"

    def walk(x, y, where):
        if type(x) is not type(y):
            return f"{where}: {x!r} against {y!r}"
        if isinstance(x, dict):
            for key in sorted(set(x) | set(y)):
                if key not in x or key not in y:
                    return f"{where}.{key}: only on one side"
                found = walk(x[key], y[key], f"{where}.{key}")
                if found:
                    return found
        elif isinstance(x, list):
            if len(x) != len(y):
                return f"{where}: {len(x)} items against {len(y)}"
            for i, (p, q) in enumerate(zip(x, y)):
                found = walk(p, q, f"{where}[{i}]")
                if found:
                    return found
        elif x != y:
            return f"{where}: {x!r} (Linux) against {y!r} (Windows)"
        return None

    return walk(left, right, "state") or "only in their bytes (order or number format)"


def is_png(path):
    try:
        with open(path, "rb") as f:
            return f.read(8) == b"\x89PNG\r\n\x1a\n"
    except OSError:
        return False


def case_session(wine, windows, linux_build, work):
    linux_dir, windows_dir = os.path.join(work, "linux"), os.path.join(work, "windows")
    os.makedirs(linux_dir)
    os.makedirs(windows_dir)
    started = time.monotonic()
    linux = play_linux(linux_build, NEW_PLAYER, linux_dir, CLOCK)
    linux_seconds = time.monotonic() - started
    if not check(linux.returncode == 0, "the Linux program plays the new player's session"):
        print(tail(linux))
        return
    started = time.monotonic()
    played = play_windows(wine, windows, NEW_PLAYER, windows_dir, CLOCK)
    windows_seconds = time.monotonic() - started
    if not check(played.returncode == 0, "hairball.exe plays the new player's session under Wine"):
        print(tail(played))
        return
    print(f"the session took {linux_seconds:.1f} s on Linux and {windows_seconds:.1f} s under Wine")
    ours, theirs = read_bytes(os.path.join(linux_dir, "state.json")), read_bytes(os.path.join(windows_dir, "state.json"))
    if not check(ours == theirs, "the final state equals the Linux program's byte for byte"):
        print("first difference:", first_difference(ours, theirs))
    shots = sorted(os.path.basename(p) for p in glob.glob(os.path.join(linux_dir, "*.png")))
    check(shots and all(is_png(os.path.join(windows_dir, name)) for name in shots),
          f"hairball.exe writes the session's {len(shots)} screenshots as pictures")
    same = sum(read_bytes(os.path.join(linux_dir, n)) == read_bytes(os.path.join(windows_dir, n)) for n in shots)
    print(f"{same} of {len(shots)} screenshots are the same bytes as Linux's")


def case_saves(wine, windows, linux_build, work):
    # Each side plays the same short session on a store of its own...
    stores = {"Linux": os.path.join(work, "linux.sqlite"), "Windows": os.path.join(work, "windows.sqlite")}
    written = {}
    for side, store in stores.items():
        folder = os.path.join(work, f"play-{side}")
        os.makedirs(folder)
        result = (play_linux(linux_build, SHORT_PLAY, folder, CLOCK, store) if side == "Linux"
                  else play_windows(wine, windows, SHORT_PLAY, folder, CLOCK, store))
        if not check(result.returncode == 0 and os.path.exists(store), f"{side} plays and keeps its store"):
            print(tail(result))
            return
        written[side] = json.loads(read_bytes(os.path.join(folder, "state.json")))
    # ...and then each side loads both stores, a minute later.
    for writer, store in stores.items():
        loaded = {}
        for reader in ("Linux", "Windows"):
            folder = os.path.join(work, f"load-{writer}-on-{reader}")
            os.makedirs(folder)
            copy = os.path.join(folder, "store.sqlite")  # each load on a copy: a load writes too
            shutil.copy(store, copy)
            result = (play_linux(linux_build, RELOAD, folder, CLOCK + 60, copy) if reader == "Linux"
                      else play_windows(wine, windows, RELOAD, folder, CLOCK + 60, copy))
            if not check(result.returncode == 0, f"{reader} loads the store {writer} wrote"):
                print(tail(result))
                return
            loaded[reader] = read_bytes(os.path.join(folder, "state.json"))
            state = json.loads(loaded[reader])
            check(state.get("hairball", 0) >= written[writer].get("hairball", 0) > 0,
                  f"{reader} finds the balance {writer} saved ({written[writer].get('hairball')})")
        if not check(loaded["Linux"] == loaded["Windows"],
                     f"Linux and Windows find the same game in the store {writer} wrote"):
            print("first difference:", first_difference(loaded["Linux"], loaded["Windows"]))


def case_user_folder(wine, windows, work, zip_path):
    # A player called Jürgen unpacks the zip into "Spiele für Jürgen" and starts the game from
    # somewhere else; his profile folders carry his name too.
    user = os.path.join(work, "Users", "Jürgen")
    app_data, temp = os.path.join(user, "AppData", "Roaming"), os.path.join(user, "AppData", "Local", "Temp")
    games, elsewhere = os.path.join(user, "Spiele für Jürgen"), os.path.join(work, "elsewhere")
    for folder in (app_data, temp, games, elsewhere):
        os.makedirs(folder)
    if not check(os.path.exists(zip_path), f"the zip {os.path.basename(zip_path)} is there"):
        return
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(games)
    unpacked = glob.glob(os.path.join(games, "hairball-*-windows-x64"))
    if not check(len(unpacked) == 1 and os.path.exists(os.path.join(unpacked[0], "hairball.exe")),
                 "the zip unpacks into one folder with hairball.exe"):
        return
    game, tool = os.path.join(unpacked[0], "hairball.exe"), os.path.join(unpacked[0], "hairball-tool.exe")
    profile = {"APPDATA": windows_path(app_data), "TEMP": windows_path(temp), "TMP": windows_path(temp),
               "USERPROFILE": windows_path(user)}
    script = os.path.join(games, "kurz gespielt.txt")
    shutil.copy(SHORT_PLAY, script)

    # A scripted session: its fresh store under %TEMP%, the content beside the program.
    result = wine.run(game, ["--headless", "--seed", SEED, "--clock", str(CLOCK), "--script", windows_path(script)],
                      elsewhere, profile)
    if check(result.returncode == 0, "the unpacked game plays a session from another folder"):
        check(json.loads(read_bytes(os.path.join(elsewhere, "state.json"))).get("hairball", 0) > 0,
              "the session's state shows its taps")
    else:
        print(tail(result))
    check(not os.listdir(temp), "the session's own store under %TEMP% is gone afterwards")

    # The game itself, headless, on the player's store: it appears in %APPDATA%\hairball, and
    # Ctrl-C (Wine hands SIGINT to the console handler) ends the game with its save.
    store = os.path.join(app_data, "hairball", "store.sqlite")
    running = wine.start(game, ["--headless", "--seed", SEED], elsewhere, profile)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline and not os.path.exists(store) and running.poll() is None:
        time.sleep(0.5)
    time.sleep(3)  # the first frames, so the game has started its store
    os.killpg(running.pid, signal.SIGINT)
    try:
        running.wait(timeout=30)
        print(f"the game ended on Ctrl-C with status {running.returncode}")
    except subprocess.TimeoutExpired:
        print("the game did not end on Ctrl-C under Wine; stopped")
        os.killpg(running.pid, signal.SIGKILL)
        running.wait()
    if not check(os.path.exists(store), "the game keeps its store in %APPDATA%\\hairball\\store.sqlite"):
        print(running.stdout.read().decode(errors="replace")[-1500:])
        return
    listed = wine.run(tool, ["store", "list", "--store", windows_path(store)], elsewhere, profile)
    check(listed.returncode == 0 and listed.stdout.strip(),
          "hairball-tool.exe lists the store by its non-ASCII path")
    if listed.returncode != 0:
        print(tail(listed))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("case", choices=("session", "saves", "user-folder"))
    parser.add_argument("--windows", required=True, help="build/windows of tools/windows.sh")
    parser.add_argument("--linux-build", required=True, help="the Linux build with src/hairball and data/")
    parser.add_argument("--prefix", required=True, help="the Wine prefix (made when missing)")
    args = parser.parse_args()
    args.windows, args.linux_build, args.prefix = map(os.path.abspath, (args.windows, args.linux_build, args.prefix))
    if not os.path.exists(os.path.join(args.windows, "hairball.exe")):
        skip(f"no Windows build in {args.windows} (tools/windows.sh builds it)")
    program = find_wine()
    if not program:
        skip("no Wine (tools/setup.sh windows installs it)")
    wine = Wine(program, args.prefix)
    with tempfile.TemporaryDirectory(prefix="hb-wine-") as work:
        if args.case == "session":
            case_session(wine, args.windows, args.linux_build, work)
        elif args.case == "saves":
            case_saves(wine, args.windows, args.linux_build, work)
        else:
            zips = glob.glob(os.path.join(args.windows, "hairball-*-windows-x64.zip"))
            case_user_folder(wine, args.windows, work, zips[0] if zips else os.path.join(args.windows, "missing.zip"))
    if failures:
        print(f"{len(failures)} failed: " + "; ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
