#!/usr/bin/env bash
# One entry point for developers and CI.
#   ./dev.sh run         install what is missing, build the app (only the program and the screens it
#                        loads), start the sandbox service and run the app against it; the sandbox
#                        keeps its data between runs
#   ./dev.sh run --reset the same, starting the sandbox from fresh demo data
#   ./dev.sh run --port N   the sandbox's service on port N and its identity provider on N+1
#                        (without it: 8780 and 8781, or free ports when those are taken)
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
    # One query for the whole list: a query per package costs a dozen seconds on every run.
    local -A installed=()
    local name
    while read -r name; do installed[$name]=1; done < <(dpkg-query -W -f='${Package} ${Status}\n' $pkgs 2>/dev/null |
        awk '$NF == "installed" && $(NF-1) == "ok" { print $1 }')
    for p in $pkgs; do
        [ -n "${installed[$p]:-}" ] || missing+=("$p")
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

build() { # build PRESET [TARGET]
    # Configure only once: afterwards the build itself re-runs CMake when a CMakeLists.txt changed,
    # so a build with nothing changed spends no time configuring.
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" >/dev/null
    if [ $# -gt 1 ]; then
        cmake --build --preset "$1" --target "$2"
    else
        cmake --build --preset "$1"
    fi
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
    reset=""
    port=""
    args=("${@:2}")
    for ((i = 0; i < ${#args[@]}; i++)); do
        case "${args[i]}" in
        --reset) reset=--reset ;;
        --port)
            port=${args[i + 1]:-}
            i=$((i + 1))
            if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65534 ]; then
                echo "--port needs a port number from 1 to 65534 (the identity provider takes the next one)" >&2
                exit 2
            fi ;;
        --port=*)
            port=${args[i]#--port=}
            if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65534 ]; then
                echo "--port needs a port number from 1 to 65534 (the identity provider takes the next one)" >&2
                exit 2
            fi ;;
        *) echo "Unknown option for run: ${args[i]} (--reset, --port N)" >&2; exit 2 ;;
        esac
    done
    install_deps
    # The debug build is the one the tests use too, so running after testing builds nothing new.
    # Only the program and the QML modules it loads: tests, benchmarks and tools wait for
    # `./dev.sh test` and `./dev.sh bench`.
    build debug Parlonix
    sandbox_pid=""
    if [ -f sandbox/server.js ]; then
        ready=$(mktemp)
        trap '[ -n "$sandbox_pid" ] && kill "$sandbox_pid" 2>/dev/null; rm -f "$ready"' EXIT
        # start_sandbox SERVICE_PORT IDP_PORT: starts it in the background and waits until it
        # prints its origins (its data is ready then); fails when it exits first.
        start_sandbox() {
            : >"$ready"
            # The sandbox keeps its data in sandbox/.data between runs, so a signed-in user stays
            # signed in; --reset starts it from fresh demo data.
            node sandbox/server.js --port "$1" --idp-port "$2" $reset >"$ready" &
            sandbox_pid=$!
            for _ in $(seq 600); do
                grep -q '^identity ' "$ready" && return 0
                kill -0 "$sandbox_pid" 2>/dev/null || { wait "$sandbox_pid" 2>/dev/null || true; sandbox_pid=""; return 1; }
                sleep 0.1
            done
            return 1
        }
        # Whether a program answers on a loopback port.
        port_taken() { (: </dev/tcp/127.0.0.1/"$1") 2>/dev/null; }
        if [ -n "$port" ]; then
            start_sandbox "$port" $((port + 1)) || {
                echo "The sandbox service did not start on ports $port and $((port + 1)); choose other ports with --port N." >&2
                exit 1
            }
        elif port_taken 8780 || port_taken 8781; then
            # Another program (often an earlier sandbox) holds 8780 or 8781: take free ports and
            # point the app at them (debug builds read the origins from the environment).
            echo "Port 8780 or 8781 is in use; the sandbox takes free ports instead (or choose them with --port N)."
            start_sandbox 0 0 || { echo "The sandbox service did not start." >&2; exit 1; }
        else
            start_sandbox 8780 8781 || { echo "The sandbox service did not start." >&2; exit 1; }
        fi
        cat "$ready"
        # The app reaches the sandbox wherever it runs.
        PARLONIX_SERVICE_ORIGIN=$(sed -n 's/^service //p' "$ready" | head -n 1)
        PARLONIX_IDP_ORIGIN=$(sed -n 's/^identity //p' "$ready" | head -n 1)
        export PARLONIX_SERVICE_ORIGIN PARLONIX_IDP_ORIGIN
        export PARLONIX_UPDATE_FEED="$PARLONIX_SERVICE_ORIGIN/updates/appcast.xml"
    fi
    ./build/debug/bin/Parlonix ;;
test)
    t=$SECONDS; install_deps; echo "-- packages: $((SECONDS - t)) s"
    t=$SECONDS; build debug; echo "-- build: $((SECONDS - t)) s"
    t=$SECONDS; run_tests debug; echo "-- tests: $((SECONDS - t)) s" ;;
test-asan)
    t=$SECONDS; install_deps; echo "-- packages: $((SECONDS - t)) s"
    t=$SECONDS; build asan; echo "-- build: $((SECONDS - t)) s"
    t=$SECONDS; run_tests asan --no-sandbox; echo "-- tests: $((SECONDS - t)) s" ;;
bench)
    install_deps
    build release bench ;;
*)
    sed -n '2,12p' "$0"; exit 2 ;;
esac
