#!/usr/bin/env bash
# Installs what is needed, builds the release flavour and runs the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh release
store="${HB_STORE:-$(mktemp -d)/store.sqlite}"
exec build/release/tools/hairball-tool save-dump --store "$store"
