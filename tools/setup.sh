#!/usr/bin/env bash
# Installs every Debian package the project builds, tests and runs with. Idempotent.
# `tools/setup.sh web` adds what the browser build and its test need (tools/web.sh calls it),
# `tools/setup.sh windows` the MinGW-w64 cross compilers and Wine (tools/windows.sh calls it);
# both add a deb-src entry so that apt-get source can fetch the libraries' sources.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev libgmp-dev
  libflatbuffers-dev flatbuffers-compiler
  libtinyxml2-dev libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  xvfb xauth fonts-wqy-microhei librsvg2-bin sox python3
  default-jdk-headless
  clang libclang-rt-14-dev llvm
  lintian appstream desktop-file-utils dpkg-dev file
)
web_packages=(
  emscripten node-acorn dpkg-dev tcl
  chromium chromium-driver python3-selenium python3-pil
  python3-fonttools pngquant optipng
)
# The cross compilers with POSIX threads: std::thread and std::mutex need winpthreads.
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 dpkg-dev tcl zip
)
case "${1:-}" in
  web) packages+=("${web_packages[@]}") ;;
  windows) packages+=("${windows_packages[@]}") ;;
esac

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=""

# The browser's and Windows' libraries are built from the sources of the Debian suites this machine installs
# from: one deb-src stanza for each of the mirror's deb stanzas (security updates excepted).
deb_src_list=/etc/apt/sources.list.d/hairball-deb-src.sources
if { [ "${1:-}" = "web" ] || [ "${1:-}" = "windows" ]; } && [ ! -f "$deb_src_list" ] && [ -f /etc/apt/sources.list.d/debian.sources ]; then
  awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian-security/ { next }
       /Types: deb\n/ { sub(/Types: deb\n/, "Types: deb-src\n"); print }' \
    /etc/apt/sources.list.d/debian.sources | $sudo_cmd tee "$deb_src_list" >/dev/null
  $sudo_cmd apt-get update
  updated=yes
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  [ -n "$updated" ] || $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
