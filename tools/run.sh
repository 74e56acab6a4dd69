#!/usr/bin/env bash
# Installs what is needed, builds the release flavour and runs the game.
# With a display (X11 or Wayland) the game opens its window; without one it plays the built-in
# demonstration headless and prints the folder of its screenshots. Arguments go to `hairball`
# (say --store PATH to keep the game somewhere else than ~/.local/share/hairball).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh run
tools/build.sh game
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/src/hairball "$@"
fi
exec build/release/src/hairball --headless --demo "$@"
