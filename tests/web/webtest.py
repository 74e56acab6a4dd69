"""What the page's tests in headless Chromium share: checks that are counted, a quiet local server,
the browser, and waiting for the page."""

import functools
import http.server
import os
import shutil
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from checks import SKIP, check, failures, finish, passes, skip  # noqa: E402,F401  (shared with the other scripts)



class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def serve(folder, port=0):
    """Serves the folder on 127.0.0.1 (a port of its own: each page its own origin and storage)."""
    handler = functools.partial(QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def stop(server):
    server.shutdown()
    server.server_close()


def start_browser(profile, width=720, height=1280, mobile=False, scale=1):
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        skip("python3-selenium is not installed (tools/setup.sh web installs it)")
    options = webdriver.ChromeOptions()
    options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-dev-shm-usage", f"--window-size={width},{height}",
                 "--force-device-scale-factor=1", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                 f"--user-data-dir={profile}"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})  # the program's messages
    try:
        driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                  options=options)
    except Exception as error:  # the browser or its driver is missing or cannot start here
        skip(f"headless Chromium could not start: {str(error).splitlines()[0] if str(error) else error}")
    driver.set_script_timeout(120)
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
    return driver


def wait_for(driver, expression, seconds=120):
    """Polls a JavaScript expression until it is truthy; returns its value or None."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            value = driver.execute_script(f"try {{ return {expression}; }} catch (e) {{ return null; }}")
        except Exception:  # the page is between two loads
            value = None
        if value:
            return value
        time.sleep(0.05)
    return None


def touch(driver, kind, points):
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": kind, "touchPoints": [{"x": x, "y": y, "id": 1} for x, y in points]})


def tap_in_page(driver, x, y, finger):
    """A mouse click, or a finger's tap, at (x, y) CSS pixels from the page's top left."""
    if finger:
        touch(driver, "touchStart", [(x, y)])
        time.sleep(0.1)
        touch(driver, "touchEnd", [])
        time.sleep(0.1)
        return
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                               {"type": kind, "x": x, "y": y, "button": "left", "clickCount": 1})
        time.sleep(0.1)


def stroke_in_page(driver, start, end, seconds, steps=20):
    """A finger's stroke from start to end (CSS pixels) over `seconds`."""
    touch(driver, "touchStart", [start])
    for i in range(1, steps + 1):
        time.sleep(seconds / steps)
        touch(driver, "touchMove", [(start[0] + (end[0] - start[0]) * i / steps,
                                     start[1] + (end[1] - start[1]) * i / steps)])
    touch(driver, "touchEnd", [])


def page_point(driver, design):
    """CSS pixels of a point in design points (720 x 1280, origin bottom left), through the
    canvas's place in the page and the game's show-all fit inside it."""
    rect = driver.execute_script("const r = Module.canvas.getBoundingClientRect();"
                                 "return [r.left, r.top, r.width, r.height];")
    left, top, width, height = rect
    scale = min(width / 720, height / 1280)
    x0 = left + (width - 720 * scale) / 2
    y0 = top + (height - 1280 * scale) / 2
    return x0 + design[0] * scale, y0 + (1280 - design[1]) * scale


def state(driver):
    import json
    return json.loads(driver.execute_script("return Module.hairball.dumpState()"))
