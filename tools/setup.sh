#!/usr/bin/env bash
# Installs the Debian packages the project needs, as root or through sudo. Idempotent.
#
#   tools/setup.sh run    what the game builds and runs with (tools/run.sh)
#   tools/setup.sh        also what the tests, fuzzers, benchmarks and the package need
#   tools/setup.sh web    also what the browser build and its test need (tools/web.sh), and a
#                         deb-src entry so that apt-get source can fetch the libraries' sources
#   tools/setup.sh windows  also the MinGW-w64 cross compilers and Wine (tools/windows.sh), and
#                         the same deb-src entry
#
# HB_APT_ETC (default /etc/apt) is the apt configuration folder whose sources the deb-src entry
# is made from and written into; only a test of that step sets it.
set -euo pipefail

set_name="${1:-test}"
case "$set_name" in
  run|test|web|windows) ;;
  *) echo "usage: tools/setup.sh [run | test | web | windows]" >&2; exit 2 ;;
esac

run_packages=(
  build-essential cmake ninja-build pkg-config
  libboost-dev libflatbuffers-dev flatbuffers-compiler
  libtinyxml2-dev libsqlite3-dev nlohmann-json3-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-wqy-microhei librsvg2-bin sox python3
)
test_packages=(
  git libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev
  xvfb xauth x11-utils
  default-jdk-headless
  clang libclang-rt-14-dev llvm
  lintian appstream desktop-file-utils dpkg-dev file
)
web_packages=(
  emscripten node-acorn dpkg-dev tcl
  chromium chromium-driver python3-selenium python3-pil
  python3-fonttools pngquant optipng zopfli libsox-fmt-base
)
# The cross compilers with POSIX threads: std::thread and std::mutex need winpthreads; locales
# has the sources the Wine tests make their locales from.
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools
  wine wine64 dpkg-dev tcl zip locales
)
packages=("${run_packages[@]}")
[ "$set_name" = run ] || packages+=("${test_packages[@]}")
[ "$set_name" = web ] && packages+=("${web_packages[@]}")
[ "$set_name" = windows ] && packages+=("${windows_packages[@]}")

sudo_cmd=""
[ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
export DEBIAN_FRONTEND=noninteractive
updated=""

fail() {
  echo "tools/setup.sh: $1" >&2
  exit 1
}
apt_update() {
  $sudo_cmd apt-get update ||
    fail "apt-get update failed: check the network and the entries in /etc/apt/sources.list{,.d}, then run tools/setup.sh $set_name again"
  updated=yes
}

# The browser's and Windows' libraries are built from the sources of the Debian suites this machine installs
# from: a deb-src entry for each of the mirror's deb entries (security updates excepted), from
# the deb822 file Debian 12 installs or the classic one-line sources.list its installer and
# debootstrap write.
apt_etc="${HB_APT_ETC:-/etc/apt}"
deb822_list="$apt_etc/sources.list.d/debian.sources"
classic_list="$apt_etc/sources.list"
deb_src_of_deb822() {
  awk 'BEGIN { RS = ""; ORS = "\n\n" } /URIs:[^\n]*debian-security/ { next }
       /Types: deb\n/ { sub(/Types: deb\n/, "Types: deb-src\n"); print }' "$1"
}
deb_src_of_classic() {
  awk '$1 == "deb" && !/debian-security/ { $1 = "deb-src"; print }' "$1"
}
add_deb_src() {
  local entries="" target
  if [ -f "$deb822_list" ]; then
    entries="$(deb_src_of_deb822 "$deb822_list")" target="$apt_etc/sources.list.d/hairball-deb-src.sources"
  fi
  if [ -z "$entries" ] && [ -f "$classic_list" ]; then
    entries="$(deb_src_of_classic "$classic_list")" target="$apt_etc/sources.list.d/hairball-deb-src.list"
  fi
  [ -n "$entries" ] ||
    fail "no Debian mirror found in $deb822_list or $classic_list to add a deb-src entry for: add a deb-src line for your mirror by hand (see docs/web.md)"
  [ -f "$target" ] && return 0
  $sudo_cmd mkdir -p "$apt_etc/sources.list.d"
  printf '%s\n' "$entries" | $sudo_cmd tee "$target" >/dev/null ||
    fail "cannot write $target"
  echo "tools/setup.sh: added the deb-src entry $target" >&2
  [ "$apt_etc" = /etc/apt ] && apt_update
  return 0
}
case "$set_name" in web|windows) add_deb_src ;; esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "tools/setup.sh: installing ${missing[*]}" >&2
  [ -n "$updated" ] || apt_update
  $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}" ||
    fail "apt-get install failed for: ${missing[*]} (see apt's message above; is apt busy or a mirror out of reach?)"
fi
