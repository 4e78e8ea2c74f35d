#!/usr/bin/env bash
# One entry point for developers and CI.
#   ./dev.sh run         install what is missing, build, start the sandbox service with demo data
#                        and run the app against it
#   ./dev.sh test        install what is missing, build, run every test headless
#   ./dev.sh test-asan   the same with AddressSanitizer and UndefinedBehaviorSanitizer
#   ./dev.sh bench       build and run the benchmarks
#   ./dev.sh install     only install the Debian packages and the sandbox's npm packages
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)

# ccache shared by every clone on this machine: paths inside the checkout are hashed relative to it,
# and the precompiled headers are cacheable.
export CCACHE_BASEDIR="$ROOT" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_deps() {
    local pkgs missing=()
    pkgs=$(grep -v '^#' tools/debian-packages.txt | tr -s ' \n' ' ')
    for p in $pkgs; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    # The sandbox service needs Node.js; a machine that already has one (any distribution) keeps it.
    if ! command -v node >/dev/null 2>&1; then missing+=(nodejs npm); fi
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
    if [ -f sandbox/package-lock.json ]; then
        if [ ! -d sandbox/node_modules ] || [ sandbox/package-lock.json -nt sandbox/node_modules/.package-lock.json ]; then
            (cd sandbox && npm ci --no-audit --no-fund)
        fi
    fi
}

build() { # build DIR PRESET
    cmake --preset "$2" >/dev/null
    cmake --build --preset "$2"
}

run_tests() { # run_tests PRESET [--no-sandbox]
    ctest --preset "$1"
    # The sandbox's own suite does not change with the client's build: run it once.
    if [ "${2:-}" != --no-sandbox ] && [ -f sandbox/package.json ]; then
        (cd sandbox && npm test)
    fi
}

cmd=${1:-}
case "$cmd" in
install)
    install_deps ;;
run)
    install_deps
    build build/release release
    sandbox_pid=""
    if [ -f sandbox/server.js ]; then
        ready=$(mktemp)
        node sandbox/server.js --reset >"$ready" &
        sandbox_pid=$!
        trap '[ -n "$sandbox_pid" ] && kill "$sandbox_pid" 2>/dev/null; rm -f "$ready"' EXIT
        # It prints its origins once the demo data is seeded: start the app only then.
        for _ in $(seq 600); do
            grep -q '^identity ' "$ready" && break
            kill -0 "$sandbox_pid" 2>/dev/null || { echo "The sandbox service did not start." >&2; exit 1; }
            sleep 0.1
        done
        cat "$ready"
    fi
    ./build/release/bin/Parlonix ;;
test)
    install_deps
    build build/debug debug
    run_tests debug ;;
test-asan)
    install_deps
    build build/asan asan
    run_tests asan --no-sandbox ;;
bench)
    install_deps
    build build/release release
    cmake --build --preset release --target bench ;;
*)
    sed -n '2,8p' "$0"; exit 2 ;;
esac
