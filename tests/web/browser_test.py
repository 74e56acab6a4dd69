#!/usr/bin/python3
"""The game's web page in headless Chromium, against the desktop program.

Serves the test page (build/web-test) on 127.0.0.1, plays a scripted session in it (the script
handed over in the address), checks the game record the page dumps, reloads and finds the same
game, compares the page's screenshot with the desktop program's headless one of the same moment
and the tunes it received as one stretch, repeated again, with the desktop's.
Then the player's page (build/web, an origin of its own): a crafted script link plays nothing,
a visitor's clicks and taps reach the game, and the page's figures (time to the first frame, the
download, a steady frame's update time).

Exit status 77 (a skip for CTest) when there is no browser build or no browser can be started on
this machine: neither is a fault of the game.
"""

import argparse
import base64
import io
import json
import math
import os
import shutil
import subprocess
import tempfile
import time
import urllib.parse

from webtest import check, failures, finish, serve, skip, start_browser, stop, tap_in_page, wait_for

STORE = "browser-test"  # the scripted sessions' store, kept by the page as /save/sessions/browser-test.sqlite
SEED = "7"
CLOCK = 1800000000  # the scripted sessions' start (the reload's a minute later), page and desktop alike
HERE = os.path.dirname(os.path.abspath(__file__))


def page_address(base, script=None, **words):
    query = {k: v for k, v in words.items() if v is not None}
    if script is not None:
        query["script"] = script
    return f"{base}/hairball.html?{urllib.parse.urlencode(query)}"


def run_page_session(driver, base, script, clock=CLOCK, store=STORE):
    """Plays a script in a fresh load of the page; returns its status (None when it never ended)."""
    driver.get(page_address(base, script, seed=SEED, store=store, clock=clock))
    done = wait_for(driver, "Module.hairball.scriptStatus !== undefined && !Module.hairball.flushing "
                            "&& Module.hairball.flushesDone > 0 && 'done'")
    if not done:
        return None
    return driver.execute_script("return Module.hairball.scriptStatus")


def run_page_session_status(driver, base, script):
    """The status of a script the page refuses or runs, without waiting for a save."""
    driver.get(page_address(base, script, seed=SEED, store=STORE, clock=CLOCK))
    if not wait_for(driver, "Module.hairball.scriptStatus !== undefined && 'done'"):
        return None
    return driver.execute_script("return Module.hairball.scriptStatus")


def page_file(driver, path, text):
    if text:
        return driver.execute_script("return FS.readFile(arguments[0], {encoding: 'utf8'})", path)
    encoded = driver.execute_script(
        "const bytes = FS.readFile(arguments[0]); let s = '';"
        "for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));"
        "return btoa(s);", path)
    return base64.b64decode(encoded)


def wave_samples(data):
    """A wave's (channels, rate, samples) for 16-bit samples, or None for any other file."""
    import array
    import wave
    try:
        with wave.open(io.BytesIO(data)) as w:
            if w.getsampwidth() != 2:
                return None
            samples = array.array("h", w.readframes(w.getnframes()))
            return w.getnchannels(), w.getframerate(), samples
    except (wave.Error, EOFError):
        return None


def repeated_sounds(driver, content):
    """Each sound the page received once and repeated, as the page holds it against the desktop's:
    (name, why it differs, or '' when it is the same tune to within Vorbis' change)."""
    listing = page_file(driver, "/data/page_repeats.txt", text=True)
    found = []
    for name in (line.split()[0] for line in listing.splitlines() if line.strip()):
        page = wave_samples(page_file(driver, "/data/" + name, text=False))
        with open(os.path.join(content, name), "rb") as f:
            desktop = wave_samples(f.read())
        if page is None or desktop is None:
            found.append((name, "not a wave of 16-bit samples"))
        elif page[0] != desktop[0] or len(page[2]) * desktop[1] != len(desktop[2]) * page[1]:
            found.append((name, f"{page[0]} channels, {len(page[2]) / page[0] / page[1]:.3f} s against"
                                f" {desktop[0]}, {len(desktop[2]) / desktop[0] / desktop[1]:.3f} s"))
        elif page[1] == desktop[1]:
            signal = sum(x * x for x in desktop[2])
            lost = sum((x - y) ** 2 for x, y in zip(page[2], desktop[2]))
            ratio = 10 * math.log10(signal / lost) if lost else float("inf")
            found.append((name, "" if ratio >= SOUND_RATIO_DB else f"only {ratio:.1f} dB above its difference"))
        else:
            found.append((name, ""))
    return found


# Vorbis at the page's quality keeps this tune about 30 dB above its change; a wrong rate, order
# or length of the samples falls far below.
SOUND_RATIO_DB = 20


def mean_difference(png_a, png_b):
    """The mean absolute difference of two pictures' RGB channels, 0..255."""
    from PIL import Image, ImageChops, ImageStat
    a = Image.open(io.BytesIO(png_a)).convert("RGB")
    b = Image.open(io.BytesIO(png_b)).convert("RGB")
    if a.size != b.size:
        return 255.0
    return sum(ImageStat.Stat(ImageChops.difference(a, b)).mean) / 3


def desktop_session(program, script, folder):
    """Plays a script in the desktop program headless; returns its status and its wall time (s)."""
    path = os.path.join(folder, "desktop.txt")
    with open(path, "w") as out:
        out.write(script)
    started = time.perf_counter()
    result = subprocess.run([os.path.abspath(program), "--headless", "--seed", SEED, "--clock", str(CLOCK),
                             "--size", "720x1280", "--script", path],
                            cwd=folder, capture_output=True, text=True, timeout=300)
    return result.returncode, time.perf_counter() - started


# Frames of the session that the page and the desktop time alike (figures only, never judged).
TIMED_SECONDS = 5


def frame_times(driver, base, program, folder):
    """Milliseconds a frame takes in a scripted session: in the page, and in the desktop program
    (its run for the session less its run for one frame, so start-up does not count)."""
    script = f"wait {TIMED_SECONDS}\n"
    if run_page_session(driver, base, script) != 0:
        return None, None
    frames = TIMED_SECONDS * 60
    page = driver.execute_script("return Module.hairball.scriptMs") / frames
    _, long_run = desktop_session(program, script, folder)
    _, short_run = desktop_session(program, "wait 0.0166\n", folder)
    return page, (long_run - short_run) * 1000 / frames


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the player's page (build/web)")
    parser.add_argument("--test-page", required=True, help="the test page, which plays address scripts (build/web-test)")
    parser.add_argument("--desktop", required=True, help="the desktop program, for the reference picture")
    parser.add_argument("--content", required=True, help="the desktop program's content, for the reference sounds")
    args = parser.parse_args()
    for folder in (args.page, args.test_page):
        if not os.path.exists(os.path.join(folder, "hairball.html")):
            skip(f"no browser build in {folder} (tools/web.sh makes it)")

    with open(os.path.join(HERE, "session.txt")) as f:
        session = f.read()
    with open(os.path.join(HERE, "reload.txt")) as f:
        reload_session = f.read()

    server = serve(args.test_page)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    player_server = serve(args.page)
    player = f"http://127.0.0.1:{player_server.server_address[1]}"
    work = tempfile.mkdtemp(prefix="hb-web-test-")
    driver = start_browser(os.path.join(work, "profile"))
    try:
        status = run_page_session(driver, base, session)
        check(status == 0, f"the scripted session ran in the page (status {status})")
        if status is None:
            return
        state = json.loads(page_file(driver, "/scratch/state.json", text=True))
        check(int(state["hairball"]) > 0, f"taps on the cat and strokes over the floor grew the balance to {state['hairball']}")
        page_shot = page_file(driver, "/scratch/shot.png", text=False)
        # The tunes the page received as one stretch are whole again, as the desktop's.
        sounds = repeated_sounds(driver, args.content)
        differing = [(name, why) for name, why in sounds if why]
        check(not differing, f"every sound the page repeats is the desktop's tune again"
                             f" ({differing or ', '.join(name for name, _why in sounds)})")

        # A new load of the page finds the game where the first one left it.
        status = run_page_session(driver, base, reload_session, clock=CLOCK + 60)
        check(status == 0, f"the reloaded page ran its session (status {status})")
        if status == 0:
            again = json.loads(page_file(driver, "/scratch/state.json", text=True))
            check(again["record"]["startTime"] == state["record"]["startTime"],
                  "the reloaded page found the saved game, not a new one")
            check(int(again["hairball"]) >= int(state["hairball"]),
                  f"the balance survived the reload ({again['hairball']} after, {state['hairball']} before)")
        # A script from an address writes its files into its scratch folder only.
        status = run_page_session_status(driver, base, "dump-state /save/sessions/browser-test.sqlite\n")
        check(status == 1, f"a script that would write over a saved game stops there (status {status})")
        if run_page_session(driver, base, reload_session, clock=CLOCK + 90) == 0:
            kept = json.loads(page_file(driver, "/scratch/state.json", text=True))
            check(kept["record"]["startTime"] == state["record"]["startTime"], "and the saved game is still there")
        # An address names a session's store by a plain name only: a path cannot reach another store.
        if run_page_session(driver, base, reload_session, clock=CLOCK + 120, store="../sessions/" + STORE) == 0:
            other = json.loads(page_file(driver, "/scratch/state.json", text=True))
            check(other["record"]["startTime"] != state["record"]["startTime"],
                  "a store path in the address reaches no saved game")

        # The desktop program's headless picture of the same moment.
        desktop_status, _ = desktop_session(args.desktop, session, work)
        if check(desktop_status == 0, f"the desktop program ran the same session (status {desktop_status})"):
            with open(os.path.join(work, "shot.png"), "rb") as f:
                desktop_shot = f.read()
            with open(os.path.join(work, "page.png"), "wb") as f:
                f.write(page_shot)
            difference = mean_difference(page_shot, desktop_shot)
            check(difference < 4.0, f"the page's picture matches the desktop's (mean difference {difference:.2f} of 255;"
                                    f" pictures in {work})")

        # The player's page takes no script from its address, whatever the link says.
        driver.get(player + "/hairball.html?" + urllib.parse.urlencode(
            {"script": "dump-save /save/hairball/store.sqlite\n", "store": STORE}))
        check(wait_for(driver, "Module.hairball.firstFrameMs", seconds=60) is not None and
              driver.execute_script("return Module.hairball.scriptStatus") is None,
              "a crafted script link plays nothing in the player's page: the game starts as always")
        check(wait_for(driver, "Module.hairball.nodeCentre('tap_area')", seconds=30) is not None,
              "and reaches the room of the player's own game")

        # A visitor's load: the page plays in real time; hiding it saves the game.
        driver.get(f"{player}/hairball.html")
        first = wait_for(driver, "Module.hairball.firstFrameMs", seconds=60)
        check(first is not None, "an ordinary load of the page shows its first frame")
        update = wait_for(driver, "Module.hairball.frameUpdateMs", seconds=60)
        # Clicks and taps on the cat, aimed where the page says it is, count as the game's taps.
        # The browser keeps sound off until the first of them.
        audio = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
        check(driver.execute_script(f"return {audio}") == "suspended", "no sound before the first touch")
        cat = wait_for(driver, "Module.hairball.nodeCentre('tap_area')", seconds=30)
        if check(cat is not None, "an ordinary load of the page reaches the room with the cat"):
            taps = lambda: json.loads(driver.execute_script("return Module.hairball.dumpState()"))["tapCount"]
            before = taps()
            x, y = cat[0], 1280 - cat[1]  # design points (origin bottom left) to the page's pixels
            tap_in_page(driver, x, y, finger=False)
            check(bool(wait_for(driver, f"JSON.parse(Module.hairball.dumpState()).tapCount > {before}", 5)),
                  "a mouse click on the cat in the page taps it")
            check(wait_for(driver, f"{audio} === 'running'", 5), "the first touch lets the page play sound")
            # The room's tune and the cries are Ogg Vorbis in the page: the mixer reads them all.
            time.sleep(1)
            unread = [e["message"] for e in driver.get_log("browser") if "cannot read" in e["message"]]
            check(not unread, f"the page's mixer reads every sound the room played ({unread[:3]})")
            before = taps()
            tap_in_page(driver, x, y, finger=True)
            check(bool(wait_for(driver, f"JSON.parse(Module.hairball.dumpState()).tapCount > {before}", 5)),
                  "a finger's tap on the cat in the page taps it")
            for kind in ("keyDown", "keyUp"):
                driver.execute_cdp_cmd("Input.dispatchKeyEvent", {"type": kind, "key": "Escape", "code": "Escape",
                                                                  "windowsVirtualKeyCode": 27})
            check(bool(wait_for(driver, "Module.hairball.nodeCentre('host_yes_no_dialog')", 5)),
                  "Escape in the page is the back key: the room asks whether to quit")
        saved_before = driver.execute_script("return Module.hairball.flushesDone")
        driver.execute_script("Object.defineProperty(document, 'hidden', {value: true, configurable: true});"
                              "Object.defineProperty(document, 'visibilityState', {value: 'hidden', configurable: true});"
                              "document.dispatchEvent(new Event('visibilitychange'));")
        saved = wait_for(driver, f"Module.hairball.flushesDone > {saved_before} && !Module.hairball.flushing", 30)
        check(bool(saved), "hiding the page runs the background sequence and saves the game")
        page_frame, desktop_frame = frame_times(driver, base, args.desktop, work)
        print(f"figures: first frame {first:.0f} ms after navigation; "
              f"steady frame update in the page {update if update is None else round(update, 2)} ms (mean of 120); "
              f"a scripted frame {page_frame if page_frame is None else round(page_frame, 2)} ms in the page, "
              f"{desktop_frame if desktop_frame is None else round(desktop_frame, 2)} ms in the desktop program")
    finally:
        driver.quit()
        stop(server)
        stop(player_server)
    if not failures:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
    finish()
