#!/usr/bin/env bash
# Installs the build as a desktop game would be, twice: with `cmake --install` into a scratch
# DESTDIR, and as the Debian package that `cpack -G DEB` makes, unpacked into a scratch root. Each
# time the installed program plays a headless session started from another folder and must find
# its installed content; its metadata must validate, the package must name its libraries and the
# font package its content links to, and lintian must find nothing to say.
#   tests/install/install_and_play.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/hb-install-XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Plays a short session with the programs in ROOT/usr/BIN (bin, or games for the package), from a
# folder outside the tree.
play_from() {
  local root="$1" bin="$1/usr/$2" where="$scratch/elsewhere-$(basename "$1")"
  mkdir -p "$where"
  cd "$where"
  [ "$("$bin/hairball" --version)" = "hairball $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")" ] \
    || fail "hairball --version"
  "$bin/hairball" --help | grep -q -- "--store PATH" || fail "hairball --help"
  printf 'wait 0.2\ntap 600 640\nscreenshot shot.png\nbackground\n' > play.txt
  DISPLAY= WAYLAND_DISPLAY= "$bin/hairball" --headless --script play.txt --store store.sqlite \
    --log run.log >/dev/null 2>&1 || fail "the session under $root did not play (log: $(tail -5 run.log))"
  grep -q "content $root/usr/share/games/hairball$" run.log || fail "the installed content was not used: $(grep content run.log)"
  [ -s shot.png ] || fail "no screenshot"
  ! grep -q "\[error\]" run.log || fail "errors in the session: $(grep '\[error\]' run.log | head -3)"
  "$bin/hairball-tool" backup --store store.sqlite --out backup.sqlite || fail "backup"
  "$bin/hairball-tool" restore --store store.sqlite --from backup.sqlite || fail "restore"
  "$bin/hairball-tool" save-dump --store store.sqlite | grep -q '"hairball"' || fail "save-dump"
  "$bin/hairball-tool" --version | grep -q "^hairball-tool " || fail "hairball-tool --version"
  "$bin/hairball-tool" backup --help | grep -q "^usage: hairball-tool backup --store PATH" \
    || fail "hairball-tool backup --help"
  cd - >/dev/null
}

tree="$scratch/tree"
DESTDIR="$tree" cmake --install "$build" --prefix /usr >/dev/null
for f in usr/bin/hairball usr/bin/hairball-tool usr/share/games/hairball/cs/common/cat01.csb \
         usr/share/games/hairball/icon/hairball.png \
         usr/share/man/man6/hairball.6.gz usr/share/man/man6/hairball-tool.6.gz \
         usr/share/applications/org.hairball.Hairball.desktop usr/share/metainfo/org.hairball.Hairball.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/org.hairball.Hairball.png \
         usr/share/icons/hicolor/scalable/apps/org.hairball.Hairball.svg usr/share/doc/hairball/copyright; do
  [ -e "$tree/$f" ] || fail "cmake --install did not put $f in place"
done
appstreamcli validate --no-net "$tree/usr/share/metainfo/org.hairball.Hairball.metainfo.xml" >/dev/null \
  || fail "appstreamcli validate"
desktop-file-validate "$tree/usr/share/applications/org.hairball.Hairball.desktop" || fail "desktop-file-validate"
# The content's fonts are Debian's one file, not copies (relative links within /usr); the content
# never shares the save's folder.
font_file=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
with_font_package() {  # ROOT: the font package's file in a scratch root, as the dependency puts it
  mkdir -p "$1${font_file%/*}" && ln -sf "$font_file" "$1$font_file"
}
check_fonts() {  # ROOT
  for font in font/mplus/mplus-1m-regular.ttf Zevres/Zevttf.ttf; do
    local link="$1/usr/share/games/hairball/$font"
    case "$(readlink "$link")" in ../*) ;; *) fail "$font is not a relative link: $(readlink "$link")" ;; esac
    [ "$(readlink -f "$link")" = "$(readlink -f "$1$font_file")" ] || fail "$font is not a link to $font_file"
  done
}
with_font_package "$tree"
check_fonts "$tree"
[ ! -e "$tree/usr/share/hairball" ] || fail "something was installed into share/hairball, the save's folder under ~/.local"
play_from "$tree" bin

# Under a prefix of one's own the links name the system's font.
DESTDIR="$scratch/home" cmake --install "$build" --prefix /home/player/.local >/dev/null
[ "$(readlink "$scratch/home/home/player/.local/share/games/hairball/Zevres/Zevttf.ttf")" = "$font_file" ] \
  || fail "a ~/.local install does not link the system's font"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >/dev/null
deb="$(ls "$scratch"/package/hairball_*.deb)"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsqlite3-0 libtinyxml2 \
               fonts-wqy-microhei; do
  case "$depends" in *"$library"*) ;; *) fail "the package does not depend on $library: $depends" ;; esac
done
# Only a release build has Debian's hardening flags (a sanitizer build cannot be fortified).
suppress=()
grep -q "^CMAKE_BUILD_TYPE:STRING=Release$" "$build/CMakeCache.txt" ||
  suppress=(--suppress-tags hardening-no-bindnow,hardening-no-fortify-functions)
said="$(lintian --tag-display-limit 0 "${suppress[@]}" "$deb" 2>"$scratch/lintian.log")" ||
  fail "lintian failed: $said $(cat "$scratch/lintian.log")"
[ -z "$said" ] || fail "lintian: $said"
dpkg-deb -x "$deb" "$scratch/root"
[ -x "$scratch/root/usr/games/hairball" ] && [ ! -e "$scratch/root/usr/bin" ] || fail "the package's programs are not in /usr/games"
with_font_package "$scratch/root"
check_fonts "$scratch/root"
play_from "$scratch/root" games
echo "installed tree and $(basename "$deb") play from another folder"
