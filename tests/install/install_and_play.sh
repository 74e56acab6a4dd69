#!/usr/bin/env bash
# Installs the build as a desktop game would be, twice: with `cmake --install` into a scratch
# DESTDIR, and as the Debian package that `cpack -G DEB` makes, unpacked into a scratch root. Each
# time the installed program plays a headless session started from another folder and must find
# its installed content; its metadata must validate, and the package must name its libraries.
#   tests/install/install_and_play.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/hb-install-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Plays a short session with the programs under ROOT/usr, from a folder outside the tree.
play_from() {
  local root="$1" where="$scratch/elsewhere-$(basename "$1")"
  mkdir -p "$where"
  cd "$where"
  [ "$("$root/usr/bin/hairball" --version)" = "hairball $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] \
    || fail "hairball --version"
  "$root/usr/bin/hairball" --help | grep -q -- "--store PATH" || fail "hairball --help"
  printf 'wait 0.2\ntap 600 640\nscreenshot shot.png\nbackground\n' > play.txt
  DISPLAY= WAYLAND_DISPLAY= "$root/usr/bin/hairball" --headless --script play.txt --store store.sqlite \
    --log run.log >/dev/null 2>&1 || fail "the session under $root did not play (log: $(tail -5 run.log))"
  grep -q "content $root/usr/share/hairball$" run.log || fail "the installed content was not used: $(grep content run.log)"
  [ -s shot.png ] || fail "no screenshot"
  ! grep -q "\[error\]" run.log || fail "errors in the session: $(grep '\[error\]' run.log | head -3)"
  "$root/usr/bin/hairball-tool" backup --store store.sqlite --out backup.sqlite || fail "backup"
  "$root/usr/bin/hairball-tool" restore --store store.sqlite --from backup.sqlite || fail "restore"
  "$root/usr/bin/hairball-tool" save-dump --store store.sqlite | grep -q '"hairball"' || fail "save-dump"
  cd - >/dev/null
}

tree="$scratch/tree"
DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/hairball usr/bin/hairball-tool usr/share/hairball/cs/common/cat01.csb \
         usr/share/applications/org.hairball.Hairball.desktop usr/share/metainfo/org.hairball.Hairball.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/org.hairball.Hairball.png \
         usr/share/icons/hicolor/scalable/apps/org.hairball.Hairball.svg usr/share/doc/hairball/copyright; do
  [ -e "$tree/$f" ] || fail "cmake --install did not put $f in place"
done
appstreamcli validate --no-net "$tree/usr/share/metainfo/org.hairball.Hairball.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate"
desktop-file-validate "$tree/usr/share/applications/org.hairball.Hairball.desktop" || fail "desktop-file-validate"
play_from "$tree"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
deb="$(ls "$scratch"/package/hairball_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libtinyxml2; do
  case "$depends" in *"$library"*) ;; *) fail "the package does not depend on $library: $depends" ;; esac
done
dpkg-deb -x "$deb" "$scratch/root"
play_from "$scratch/root"
echo "installed tree and $(basename "$deb") play from another folder"
