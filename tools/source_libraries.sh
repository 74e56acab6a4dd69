# Sourced by the scripts that build C libraries from Debian's own source packages with another
# compiler (tools/web/libraries.sh with emcc, tools/windows/libraries.sh with MinGW-w64). Needs
# the deb-src entry that `tools/setup.sh web|windows` adds.
#
# The sourcing script sets `label` (its name in messages), `cache` (where sources are unpacked),
# `prefix` (where the libraries are installed), `packages` (the source packages) and defines
# cmake_build NAME SOURCE ARGS..., then calls `libraries_start "$@"`, one `library` per library
# and `libraries_done`.
#
# Each library is built once for its key: its source package's version, its recipe (the
# arguments or the function that builds it, and cmake_build) and the keys of the libraries it is
# built against.
# A second run builds nothing; a new package version or a changed recipe rebuilds that library
# and the ones built against it. `--check` only says (by its exit status) whether every library
# is already built.

jobs="${jobs:-$(nproc)}"
work="$cache/work"

# The version apt-get source would fetch (the .dsc it names; the address escapes '+'), or nothing.
source_version() {
  { apt-get source --print-uris "$1" 2>/dev/null || true; } |
    sed -n "s/^'[^']*\/$1_\([^']*\)\.dsc'.*/\1/p" | head -n1 | sed 's/%2[bB]/+/g'
}

# Runs a library's build in the background and says every 20 s how far it is (the build
# tool's last [step/steps] line in its log), so a build of minutes is not a silent one.
with_progress() {
  local name="$1" started="$SECONDS" pid; shift
  "$@" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if (( (SECONDS - started) % 20 == 0 )) && kill -0 "$pid" 2>/dev/null; then
      echo "$label: $name ... $(( SECONDS - started )) s" \
        "$(grep -ao '\[[0-9]*/[0-9]*\]' "$work/$name.log" 2>/dev/null | tail -n1)" >&2
    fi
  done
  wait "$pid"
}

declare -A version
declare -A key

# Unpacks one source package (patched as Debian builds it) and prints its folder.
unpack() {
  local p="$1" folder="$cache/sources/$1_${version[$1]}"
  if [ ! -f "$folder/.unpacked" ]; then
    rm -rf "$folder" && mkdir -p "$folder"
    (cd "$folder" && apt-get source --download-only "$p" >/dev/null 2>&1 &&
       dpkg-source -x --no-check "$p"_*.dsc tree >/dev/null) || { echo "$label: cannot unpack $p" >&2; exit 1; }
    touch "$folder/.unpacked"
  fi
  echo "$folder/tree"
}

# make_key NAME PACKAGE RECIPE DEPENDENCIES...
make_key() {
  local name="$1" package="$2" text="$1 ${version[$2]} $3"; shift 3
  for dep in "$@"; do text+=" ${key[$dep]}"; done
  key[$name]="$(printf '%s' "$text" | sha256sum | cut -c1-16)"
}
built() { [ "$(cat "$prefix/stamps/$1" 2>/dev/null)" = "${key[$1]}" ]; }

failed() { tail -n 30 "$work/$1.log" >&2; echo "$label: $1 failed (log: $work/$1.log)" >&2; exit 1; }

libraries_start() {
  check_only=""
  [ "${1:-}" = "--check" ] && check_only=yes
  for p in "${packages[@]}"; do
    version[$p]="$(source_version "$p")"
    [ -n "${version[$p]}" ] || { echo "$label: apt-get source knows no source package $p: run tools/setup.sh web (it adds a deb-src entry and runs apt-get update) or add a deb-src line for your mirror (docs/web.md)" >&2; exit 1; }
  done
  mkdir -p "$prefix/stamps"
  library_count=0
  if [ -z "$check_only" ]; then
    # Each package is unpacked first, so a missing one stops the script before any build.
    for p in "${packages[@]}"; do unpack "$p" >/dev/null; done
  fi
}

# library NAME PACKAGE "DEPENDENCIES" BUILD-COMMAND...: builds NAME unless built for its key.
# The command is a function of the sourcing script, or `cmake` and the arguments for cmake_build.
library() {
  local name="$1" package="$2" deps="$3"; shift 3
  # cmake_build's own flags (the build type) are every library's recipe too.
  local recipe
  recipe="$(declare -f cmake_build) $*"
  [ "$#" -eq 1 ] && recipe="$(declare -f cmake_build "$1")"
  library_count=$((library_count + 1))
  # shellcheck disable=SC2086
  make_key "$name" "$package" "$recipe" $deps
  built "$name" && return 0
  [ -n "$check_only" ] && exit 1
  echo "$label: building $name (${version[$package]}), $library_count of ${#packages[@]}" >&2
  local started=$SECONDS
  mkdir -p "$work"
  if [ "$#" -eq 1 ]; then with_progress "$name" "$1"
  else with_progress "$name" cmake_build "$name" "$(unpack "$package")" "${@:2}"; fi
  echo "${key[$name]}" >"$prefix/stamps/$name"
  echo "$label: built $name in $((SECONDS - started)) s" >&2
}

# Ends the run: --check exits 0 (all built), a build prints the prefix on its last line.
libraries_done() {
  [ -n "$check_only" ] && exit 0
  rm -rf "$work"
  echo "$prefix"
}
