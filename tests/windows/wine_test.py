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
              program, the game keeps its store in %APPDATA%\\hairball\\store.sqlite, and the
              tool reads the store there
  languages   the player's display language (Wine's locale) picks the first start's language
  ctrl-c      the same, and Ctrl-C (Wine hands SIGINT to the console's handlers) ends the game
              through its quit sequence

Exit status 77 (a skip for CTest) when there is no Windows build or no Wine on this machine:
neither is a fault of the game.
"""

import argparse
import concurrent.futures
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

SEED = "11"
CLOCK = 1750000000  # the new player's session starts here, as in tools/new_player_session.sh
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests"))
from checks import check, failures, skip  # noqa: E402  (shared with the page's tests)
NEW_PLAYER = os.path.join(ROOT, "tests", "sdl", "data", "new_player_session.txt")
SHORT_PLAY = os.path.join(ROOT, "tests", "web", "session.txt")  # logo, taps, strokes, dump-state
RELOAD = os.path.join(ROOT, "tests", "web", "reload.txt")  # the room shown again, dump-state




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

    def command(self, exe, args, windows_env):
        """Wine sets the profile's variables (APPDATA, TEMP...) from its prefix, whatever the Linux
        environment says: other values are set by cmd inside Wine, before the program starts."""
        words = [self.program]
        if windows_env:
            words += ["cmd", "/c"]
            for name, value in windows_env.items():
                words += ["set", f"{name}={value}&&"]
            exe = windows_path(exe)
        return words + [exe, *args]

    def run(self, exe, args, cwd, windows_env=None, timeout=600, unix_env=None):
        return subprocess.run(self.command(exe, args, windows_env), cwd=cwd, env=dict(self.env, **(unix_env or {})),
                              capture_output=True, timeout=timeout)

    def start(self, exe, args, cwd, windows_env, output):
        # A shell without job control starts background commands with SIGINT ignored, and an
        # ignored signal stays ignored through exec: the game must get the Ctrl-C it is sent.
        return subprocess.Popen(self.command(exe, args, windows_env), cwd=cwd, env=self.env, stdout=output,
                                stderr=subprocess.STDOUT, start_new_session=True,
                                preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_DFL))


def programs_in(folder):
    """The pids of the processes whose command line names a program in folder (Wine's own
    processes for a Windows program show its Windows path)."""
    names = (os.path.abspath(folder).encode(), windows_path(folder).encode())
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                command = f.read()
        except OSError:
            continue
        if any(name in command for name in names):
            found.append(int(pid))
    return found


def wait_for_programs_in(folder, timeout):
    """Waits for them to end; kills those left at the deadline, so a failed case leaves none."""
    deadline = time.monotonic() + timeout
    while programs_in(folder) and time.monotonic() < deadline:
        time.sleep(0.1)
    for pid in programs_in(folder):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass


def tail(result):
    return (result.stdout + result.stderr).decode(errors="replace")[-1500:]


# Both sides start in the same language, whatever the tester's locale says to Linux and Wine's
# to the Windows program.
LANGUAGES = ["--languages", "zh-Hans"]


def play_linux(linux_build, script, cwd, clock, store=None):
    args = [os.path.join(linux_build, "src", "hairball"), "--headless", "--seed", SEED, "--clock", str(clock),
            "--data", os.path.join(linux_build, "data"), "--script", script, *LANGUAGES]
    if store:
        args += ["--store", store]
    return subprocess.run(args, cwd=cwd, env=dict(os.environ, TZ="UTC"), capture_output=True, timeout=600)


def play_windows(wine, windows, script, cwd, clock, store=None):
    args = ["--headless", "--seed", SEED, "--clock", str(clock), "--script", windows_path(script), *LANGUAGES]
    if store:
        args += ["--store", windows_path(store)]
    return wine.run(os.path.join(windows, "hairball.exe"), args, cwd)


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


def balance(state):
    """The hairball balance of a dumped state (a big number, written as text)."""
    return int(state.get("hairball", "0"))


def is_png(path):
    try:
        with open(path, "rb") as f:
            return f.read(8) == b"\x89PNG\r\n\x1a\n"
    except OSError:
        return False


def both(*calls):
    """Runs the calls at once (a Linux and a Windows side) and gives their results in order."""
    with concurrent.futures.ThreadPoolExecutor(len(calls)) as pool:
        return [f.result() for f in [pool.submit(call) for call in calls]]


def timed(call):
    started = time.monotonic()
    result = call()
    return result, time.monotonic() - started


def case_session(wine, windows, linux_build, work):
    linux_dir, windows_dir = os.path.join(work, "linux"), os.path.join(work, "windows")
    os.makedirs(linux_dir)
    os.makedirs(windows_dir)
    (linux, linux_seconds), (played, windows_seconds) = both(
        lambda: timed(lambda: play_linux(linux_build, NEW_PLAYER, linux_dir, CLOCK)),
        lambda: timed(lambda: play_windows(wine, windows, NEW_PLAYER, windows_dir, CLOCK)))
    if not check(linux.returncode == 0, "the Linux program plays the new player's session"):
        print(tail(linux))
        return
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


def play_on(side, linux_build, wine, windows, script, folder, clock, store):
    if side == "Linux":
        return play_linux(linux_build, script, folder, clock, store)
    return play_windows(wine, windows, script, folder, clock, store)


def case_saves(wine, windows, linux_build, work):
    # Each side plays the same short session on a store of its own...
    sides = ("Linux", "Windows")
    stores = {side: os.path.join(work, f"{side}.sqlite") for side in sides}
    folders = {side: os.path.join(work, f"play-{side}") for side in sides}
    for folder in folders.values():
        os.makedirs(folder)
    results = both(*[lambda side=side: play_on(side, linux_build, wine, windows, SHORT_PLAY, folders[side], CLOCK,
                                               stores[side]) for side in sides])
    written = {}
    for side, result in zip(sides, results):
        if not check(result.returncode == 0 and os.path.exists(stores[side]), f"{side} plays and keeps its store"):
            print(tail(result))
            return
        written[side] = json.loads(read_bytes(os.path.join(folders[side], "state.json")))
    # ...and then each side loads both stores, a minute later, each on a copy (a load writes too).
    loads = [(writer, reader) for writer in sides for reader in sides]
    for writer, reader in loads:
        folder = os.path.join(work, f"load-{writer}-on-{reader}")
        os.makedirs(folder)
        shutil.copy(stores[writer], os.path.join(folder, "store.sqlite"))

    def load(writer, reader):
        folder = os.path.join(work, f"load-{writer}-on-{reader}")
        return play_on(reader, linux_build, wine, windows, RELOAD, folder, CLOCK + 60,
                       os.path.join(folder, "store.sqlite"))

    results = both(*[lambda w=w, r=r: load(w, r) for w, r in loads])
    loaded = {}
    for (writer, reader), result in zip(loads, results):
        if not check(result.returncode == 0, f"{reader} loads the store {writer} wrote"):
            print(tail(result))
            return
        loaded[writer, reader] = read_bytes(os.path.join(work, f"load-{writer}-on-{reader}", "state.json"))
        saved, found = balance(written[writer]), balance(json.loads(loaded[writer, reader]))
        check(found >= saved > 0, f"{reader} finds the balance {writer} saved ({saved}, found {found})")
    for writer in sides:
        if not check(loaded[writer, "Linux"] == loaded[writer, "Windows"],
                     f"Linux and Windows find the same game in the store {writer} wrote"):
            print("first difference:", first_difference(loaded[writer, "Linux"], loaded[writer, "Windows"]))


# A player's display language picks the first start's language. Wine takes it from its Unix
# locale (made here with localedef), while inside Windows LANG and LC_ALL are unset, as on a
# player's machine.
DISPLAY_LANGUAGES = (("ja_JP", "ja"), ("en_US", "en"), ("de_DE", "zh-Hans"))


def case_languages(wine, windows, work):
    locales = os.path.join(work, "locales")
    os.makedirs(locales)
    for locale, expected in DISPLAY_LANGUAGES:
        made = os.path.join(locales, locale + ".UTF-8")
        subprocess.run(["localedef", "-i", locale, "-f", "UTF-8", made], capture_output=True)
        if not os.path.isdir(made):
            skip(f"localedef cannot make {locale}.UTF-8 (the locales package has its sources)")
        folder = os.path.join(work, locale)
        os.makedirs(folder)
        result = wine.run(os.path.join(windows, "hairball.exe"),
                          ["--headless", "--seed", SEED, "--clock", str(CLOCK), "--script", windows_path(SHORT_PLAY)],
                          folder, {"LANG": "", "LC_ALL": "", "LC_MESSAGES": ""},
                          unix_env={"LANG": locale + ".UTF-8", "LOCPATH": locales})
        log = (result.stdout + result.stderr).decode(errors="replace")
        if not check(result.returncode == 0 and f"Language / FirstStart / {expected} /" in log,
                     f"a {locale} display language starts the game in {expected}"):
            print("\n".join(line for line in log.splitlines() if "Language" in line) or tail(result))


def case_user_folder(wine, windows, work, zip_path, ctrl_c):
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
        check(balance(json.loads(read_bytes(os.path.join(elsewhere, "state.json")))) > 0,
              "the session's state shows its taps")
    else:
        print(tail(result))
    check(not os.listdir(temp), "the session's own store under %TEMP% is gone afterwards")

    # The game itself, headless, on the player's store: it appears in %APPDATA%\hairball, and
    # Ctrl-C (Wine hands SIGINT to the console's handlers) ends the game as closing it does.
    store = os.path.join(app_data, "hairball", "store.sqlite")
    log_path = os.path.join(work, "game.log")
    with open(log_path, "wb") as log:
        running = wine.start(game, ["--headless", "--seed", SEED], elsewhere, profile, log)
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline and not os.path.exists(store) and running.poll() is None:
            time.sleep(0.5)
        time.sleep(5)  # into the room, past the logo
        os.killpg(running.pid, signal.SIGINT if ctrl_c else signal.SIGKILL)
        try:
            running.wait(timeout=60)
        except subprocess.TimeoutExpired:
            os.killpg(running.pid, signal.SIGKILL)
            running.wait()
        # cmd, which Ctrl-C ends too, stops waiting for the game: the game's own end comes later.
        wait_for_programs_in(unpacked[0], timeout=60)
    with open(log_path, encoding="utf-8", errors="replace") as log:
        lines = [line.strip() for line in log]
    if ctrl_c and not check(running.returncode == 0 and "[info] quit" in lines,
                            "Ctrl-C ends the game through its quit sequence"):
        print(f"exit status {running.returncode}; the log's end:")
        print("\n".join(line for line in lines if "audio: effect" not in line)[-800:])
    if not check(os.path.exists(store), "the game keeps its store in %APPDATA%\\hairball\\store.sqlite"):
        print("\n".join(line for line in lines if "audio: effect" not in line)[-1500:])
        return
    listed = wine.run(tool, ["store", "list", "--store", windows_path(store)], elsewhere, profile)
    check(listed.returncode == 0 and listed.stdout.strip(),
          "hairball-tool.exe lists the store by its non-ASCII path")
    if listed.returncode != 0:
        print(tail(listed))
    # A layout picture from the unpacked content, written into the player's folder.
    picture = os.path.join(user, "Katze für Jürgen.png")
    drawn = wine.run(tool, ["layout", "cs/common/cat01.csb", "--data", windows_path(os.path.join(unpacked[0], "data")),
                            "--out", windows_path(picture)], elsewhere, profile)
    if not check(drawn.returncode == 0 and is_png(picture),
                 "hairball-tool.exe draws a layout from and into non-ASCII folders"):
        print(tail(drawn))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("case", choices=("session", "saves", "user-folder", "ctrl-c", "languages"))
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
        elif args.case == "languages":
            case_languages(wine, args.windows, work)
        else:
            zips = glob.glob(os.path.join(args.windows, "hairball-*-windows-x64.zip"))
            case_user_folder(wine, args.windows, work, zips[0] if zips else os.path.join(args.windows, "missing.zip"),
                             args.case == "ctrl-c")
    if failures:
        print(f"{len(failures)} failed: " + "; ".join(failures))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
