#!/usr/bin/env bash
# Builds the game for a web page and serves it: installs what the web build needs
# (scripts/web/setup.sh), builds its libraries from Debian's source packages once
# (scripts/web/build_deps.sh), builds the `web` preset into build-web/, and serves build-web/page
# on 127.0.0.1 at a free port, which it prints. Open that address in a browser.
#   --host ADDR    serve on ADDR instead (0.0.0.0, or this machine's address: for a phone on the
#                  same network, which opens http://ADDR:PORT/)
#   --port N       serve on port N
#   --build-only   stop after building
set -euo pipefail
cd "$(dirname "$0")/.."
host=127.0.0.1
port=0
build_only=0
while [ $# -gt 0 ]; do
  case "$1" in
    --host) host=${2:?--host needs an address}; shift 2 ;;
    --port) port=${2:?--port needs a number}; shift 2 ;;
    --build-only) build_only=1; shift ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown argument $1 (see --help)" >&2; exit 2 ;;
  esac
done

scripts/web/setup.sh
# Debian's node does not look where Debian's node-acorn is; emscripten's optimiser needs it.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
MD_WEB_JOBS=$jobs scripts/web/build_deps.sh build-web-deps
launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake --preset web "${launcher[@]}" >/dev/null
cmake --build build-web -j"$jobs"
echo "web: built build-web/page ($(du -sh build-web/page | cut -f1))"
[ "$build_only" -eq 1 ] && exit 0
exec node scripts/web/serve.mjs build-web/page "$host" "$port"
