#!/usr/bin/env bash
# Builds the libFuzzer targets of the transcript readers, of the recordings index, of the update
# feed reader and of the live socket's messages with clang
# and runs each for a share of SECONDS (default 60 in all). Exits non-zero when a target finds a
# crash, a hang, a leak, a disagreement between the readers and the reference reader over Qt's JSON tree or an index that
# does not survive a round trip; the input that did it is kept in build/fuzz/artifacts/.
#   tools/run-fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
TOTAL=${1:-60}
BUILD="$ROOT/build/fuzz"
TARGETS=(fuzz_result fuzz_edit_json fuzz_detail fuzz_file fuzz_recordings_index fuzz_appcast fuzz_live_messages)

if ! command -v clang++ >/dev/null 2>&1; then
    echo "run-fuzz: clang++ is not installed" >&2
    exit 2
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$ROOT/tests/fuzz" -B "$BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
cmake --build "$BUILD"

each=$(( TOTAL / ${#TARGETS[@]} ))
[ "$each" -ge 1 ] || each=1
mkdir -p "$BUILD/artifacts"
status=0
for t in "${TARGETS[@]}"; do
    corpus="$BUILD/corpus/$t"
    mkdir -p "$corpus"
    echo "run-fuzz: $t for ${each}s"
    # The update feed is XML: its own tokens and seeds; every other target reads JSON.
    dict="$ROOT/tests/fuzz/json.dict" seeds="$ROOT/tests/fuzz/corpus"
    if [ "$t" = fuzz_appcast ]; then dict="$ROOT/tests/fuzz/appcast.dict" seeds="$ROOT/tests/fuzz/corpus-appcast"; fi
    # -timeout: one input taking longer counts as a hang; the corpus grows across runs.
    if ! "$BUILD/$t" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
            -dict="$dict" -artifact_prefix="$BUILD/artifacts/$t-" \
            -print_final_stats=1 "$corpus" "$seeds" 2>"$BUILD/$t.log"; then
        echo "run-fuzz: $t FAILED (see $BUILD/$t.log and $BUILD/artifacts/)" >&2
        tail -40 "$BUILD/$t.log" >&2
        status=1
    else
        grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$BUILD/$t.log" | tail -2 || true
    fi
done
exit $status
