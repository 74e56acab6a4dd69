#!/usr/bin/python3
"""The player's page as an installable app, in headless Chromium: the manifest and icons, the
page's title, manifest and loader words in each of the game's languages, the
service worker and the game with no server, the save carried as a file to a fresh browser (and a
damaged file refused), one tab per game, and a phone's screen with touches. Prints the page's
bytes (raw and compressed) and its time to the first frame with its files cached.

Exit status 77 (a skip for CTest) when there is no page or no browser can start here.
"""

import argparse
import base64
import gzip
import io
import json
import os
import shutil
import tempfile
import time
import urllib.request

from webtest import (check, failures, finish, page_point, serve, skip, start_browser, state, stop, stroke_in_page,
                     tap_in_page, wait_for)



def get(base, name):
    with urllib.request.urlopen(f"{base}/{name}") as response:
        return response.headers.get("Content-Type", ""), response.read()


def check_manifest(base):
    _, page = get(base, "hairball.html")
    page = page.decode("utf-8")
    check('<html lang="zh-Hans">' in page and "<title>毛毛球猫咪小屋</title>" in page,
          "the page says it is Chinese and has a Chinese title")
    check('rel="manifest" href="hairball.webmanifest"' in page and 'rel="icon"' in page,
          "the page links its manifest and its favicon")
    kind, text = get(base, "hairball.webmanifest")
    manifest = json.loads(text)
    check("manifest+json" in kind, f"the manifest is served as a manifest ({kind})")
    check(manifest.get("name") == "毛毛球猫咪小屋" and manifest.get("short_name") == "毛毛球",
          "the manifest names the game in Chinese, long and short")
    check(manifest.get("display") in ("standalone", "fullscreen") and manifest.get("orientation") == "portrait"
          and manifest.get("start_url") == "hairball.html",
          "the manifest starts the page full screen, upright")
    check(manifest.get("theme_color") == "#000000" and manifest.get("background_color") == "#000000",
          "its colours are the logo scene's black")
    from PIL import Image
    sizes = set()
    for icon in manifest.get("icons", []):
        _, png = get(base, icon["src"])
        width, height = Image.open(io.BytesIO(png)).size
        if f"{width}x{height}" == icon["sizes"]:
            sizes.add((width, icon.get("purpose", "any")))
    check({(192, "any"), (512, "any"), (512, "maskable")} <= sizes,
          f"icons of 192 and 512 pixels and a maskable one, each of its stated size ({sorted(sizes)})")


# The page's words in each language: the manifest it links and the names in it, its title, and
# the loader's first words.
LANGUAGES = (
    ("zh-CN,zh", "zh-Hans", "hairball.webmanifest", "毛毛球猫咪小屋", "毛毛球", "摸摸猫咪，收集毛毛球，布置猫咪的小屋",
     ("正在",)),
    ("en-GB,en", "en", "hairball.en.webmanifest", "Hairball", "Hairball",
     "Tap the cat, gather its hairballs and furnish its room", ("Loading", "Downloading")),
    ("ja-JP,ja", "ja", "hairball.ja.webmanifest", "けだまねこハウス", "けだまねこ",
     "ねこをなでて、けだまを集めて、ねこのおへやをかざろう", ("読み込み中", "ゲームを")),
    # The first language the game knows decides, as at the game's first start.
    ("fr-FR,ja,en", "ja", "hairball.ja.webmanifest", "けだまねこハウス", "けだまねこ",
     "ねこをなでて、けだまを集めて、ねこのおへやをかざろう", ("読み込み中", "ゲームを")),
    ("de-DE,fr", "zh-Hans", "hairball.webmanifest", "毛毛球猫咪小屋", "毛毛球", "摸摸猫咪，收集毛毛球，布置猫咪的小屋",
     ("正在",)),
)


def check_languages(driver, folder):
    """Each browser language gets the page's title, manifest and loader words in its language. Each
    is served on an origin of its own, so the game it starts leaves the other checks' storage alone."""
    agent = driver.execute_script("return navigator.userAgent")
    # The loader's words may be gone before a first look when the files come quickly: every text
    # they show is recorded from the page's first moment on.
    recorder = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": (
        "window.__wordsShown = [];"
        "new MutationObserver(function () {"
        "  var words = document.getElementById('words');"
        "  if (words && words.textContent) window.__wordsShown.push(words.textContent);"
        "}).observe(document, {subtree: true, childList: true, characterData: true});")})
    for accepted, lang, manifest_name, name, short, description, loading in LANGUAGES:
        server = serve(folder)
        try:
            driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": accepted})
            driver.get(f"http://127.0.0.1:{server.server_address[1]}/hairball.html")
            wait_for(driver, "window.__wordsShown.length > 0 || document.getElementById('words').textContent", 30)
            shown_words = driver.execute_script(
                "return window.__wordsShown.concat([document.getElementById('words').textContent])")
            words = next((w for w in shown_words if w.startswith(loading)), shown_words[0] if shown_words else "")
            shown = driver.execute_script(
                "return [document.documentElement.lang, document.title,"
                " document.querySelector('link[rel=\"manifest\"]').getAttribute('href')]")
            manifest = driver.execute_async_script(
                "var done = arguments[0];"
                "fetch(document.querySelector('link[rel=\"manifest\"]').href).then(function (r) { return r.json(); })"
                ".then(done, function () { done(null); });") or {}
            check(shown == [lang, name, manifest_name] and words.startswith(loading),
                  f"for {accepted} the page is {lang}, titled {name}, links {manifest_name} and says {loading[-1]}… ({shown},"
                  f" '{words}')")
            check((manifest.get("name"), manifest.get("short_name"), manifest.get("description"), manifest.get("lang"))
                  == (name, short, description, lang) and manifest.get("icons") and manifest.get("start_url") == "hairball.html",
                  f"and its manifest names and describes the game in {lang}, with the same icons and start")
            driver.get("about:blank")
        finally:
            stop(server)
    driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": "zh-CN,zh"})
    driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": recorder["identifier"]})


def load(driver, base, seconds=120):
    driver.get(f"{base}/hairball.html")
    return wait_for(driver, "Module.hairball.firstFrameMs", seconds)


def to_room(driver):
    return wait_for(driver, "Module.hairball.nodeCentre('tap_area')", 30)


def tap_cat(driver, finger=True, times=1):
    cat = to_room(driver)
    if not cat:
        return False
    x, y = page_point(driver, cat)
    for _ in range(times):
        tap_in_page(driver, x, y, finger)
        time.sleep(0.15)
    return True


def same_game(a, b):
    return all(a[field] == b[field] for field in ("hairball", "tapCount")) and \
        a["record"]["startTime"] == b["record"]["startTime"]


def exported(driver):
    return base64.b64decode(driver.execute_script(
        "const bytes = Module.hairball.exportSave(); let s = '';"
        "for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));"
        "return btoa(s);"))


def imported(driver, data):
    """The page's answer to a file: '' when it took it (and starts again on it), else why not."""
    return driver.execute_async_script(
        "const done = arguments[arguments.length - 1];"
        "const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));"
        "Module.hairball.importSave(bytes).then(done, e => done('error ' + e));",
        base64.b64encode(data).decode())


def figures(folder, driver, base):
    raw = packed = 0
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
    cached = []
    for _ in range(3):
        first = load(driver, base)
        files = driver.execute_script("return Module.hairball.filesMs")
        if first and files:
            cached.append(f"{first:.0f} ({files:.0f} to have the files)")
    print(f"figures: the page's files {raw} bytes, {packed} bytes compressed (gzip -9); first frame with the"
          f" files cached {', '.join(cached)} ms after navigation")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True, help="the player's page (build/web)")
    args = parser.parse_args()
    if not os.path.exists(os.path.join(args.page, "hairball.html")):
        skip(f"no browser build in {args.page} (tools/web.sh makes it)")
    work = tempfile.mkdtemp(prefix="hb-web-app-")
    server = serve(args.page)
    port = server.server_address[1]
    base = f"http://127.0.0.1:{port}"
    check_manifest(base)

    driver = start_browser(os.path.join(work, "first"))
    fresh = None
    try:
        check_languages(driver, args.page)
        check(load(driver, base) is not None, "the page starts")
        total = sum(os.path.getsize(os.path.join(args.page, n)) for n in ("hairball.wasm", "hairball.data", "hairball.js"))
        check(driver.execute_script("return Module.hairball.downloadTotal") == total and
              driver.execute_script("return Module.hairball.downloaded") == total,
              f"the download's progress counted every byte of the game's files ({total})")
        check(tap_cat(driver, times=3), "the room is shown and takes taps")
        check(bool(wait_for(driver, "navigator.serviceWorker.controller && Module.hairball.offline", 60)),
              "the service worker takes control of the page")
        driver.execute_script("Module._hb_page_hidden()")  # saves, as hiding the page does
        wait_for(driver, "Module.hairball.flushesDone > 0 && !Module.hairball.flushing", 30)
        before = state(driver)
        check(driver.execute_script("return Module.hairball.persisted !== undefined"),
              "the first save asks the browser to keep the game's storage")

        # With the server gone, the game starts from the browser's cache and storage.
        stop(server)
        check(load(driver, base, 60) is not None, "with the server gone, a reload starts the game")
        check(to_room(driver) is not None and same_game(state(driver), before),
              "and it is the same game, from the browser's storage")
        save = exported(driver)
        check(save[:16] == b"SQLite format 3\x00", f"the save exports as one store file ({len(save)} bytes)")
        with open(os.path.join(work, "export.sqlite"), "wb") as f:
            f.write(save)

        # One tab per game: a second tab says the game is open elsewhere and does not start it.
        first_tab = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.get(f"{base}/hairball.html")
        check(bool(wait_for(driver, "Module.hairball.otherTab && document.getElementById('words').textContent", 20))
              and driver.execute_script("return document.getElementById('words').textContent === HAIRBALL_WORDS.otherTab")
              and driver.execute_script("return Module.hairball.firstFrameMs === undefined"),
              "a second tab says that the game is open in another tab, and starts no game")
        driver.switch_to.window(first_tab)
        driver.close()
        driver.switch_to.window(driver.window_handles[0])
        check(wait_for(driver, "Module.hairball.firstFrameMs", 60) is not None,
              "once the first tab is closed, the second one starts the game")
        driver.quit()
        driver = None

        # A fresh browser takes the exported save; a damaged or foreign file changes nothing.
        server = serve(args.page, port)
        fresh = start_browser(os.path.join(work, "second"))
        load(fresh, base)
        to_room(fresh)
        own = state(fresh)
        damaged = bytearray(save)
        for i in range(len(damaged) // 3, len(damaged) // 3 + 2048):
            damaged[i] ^= 0x5A
        for what, data in (("a damaged save", bytes(damaged)), ("a file that is no save", b"hairball? " * 500),
                           ("an empty file", b"")):
            why = imported(fresh, data)
            check(bool(why) and same_game(state(fresh), own), f"{what} is refused ({why}) and the game is unchanged")
        check(imported(fresh, save) == "", "the exported save is taken")
        wait_for(fresh, "Module.hairball.switched", 60)
        check(to_room(fresh) is not None and same_game(state(fresh), before),
              "the fresh browser plays the exported game")
        check(fresh.execute_script("return Module.hairball.undoAvailable()"), "the replaced save is kept for one undo")
        fresh.execute_script("Module.hairball.undoImport()")
        wait_for(fresh, "Module.hairball.switched === 'undo'", 60)
        check(to_room(fresh) is not None and same_game(state(fresh), own), "undo brings the replaced game back")

        fresh.quit()
        fresh = None

        # A phone: its viewport, its pixel density and touches only.
        phone = start_browser(os.path.join(work, "phone"), width=390, height=844, mobile=True, scale=3)
        try:
            load(phone, base)
            check(tap_cat(phone, times=6), "on a phone the room is shown")
            taps = state(phone)["tapCount"]
            check(taps >= 6, f"a finger's taps on the cat tap it ({taps})")
            time.sleep(1.5)
            balance = int(state(phone)["hairball"])
            for y in (420, 320, 220):
                stroke_in_page(phone, page_point(phone, (60, y)), page_point(phone, (660, y)), 0.6)
            time.sleep(1.5)
            gathered = int(state(phone)["hairball"])
            check(gathered > balance, f"strokes over the floor gather the hairballs ({balance} -> {gathered})")
            phone.save_screenshot(os.path.join(work, "phone.png"))
            figures(args.page, phone, base)
        finally:
            phone.quit()
        print(f"screenshots and files in {work}")
    finally:
        for browser in (driver, fresh):
            if browser:
                browser.quit()
        stop(server)
    if not failures and not os.environ.get("HB_KEEP_WEB_TEST"):
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
    finish()
