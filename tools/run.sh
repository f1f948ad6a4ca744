#!/usr/bin/env bash
# Installs what is missing, builds and starts QXRemote. Arguments go to the
# program ("-dev" opens the register panel). With --fake as the first
# argument the fake tester is started on 127.0.0.1 first and stopped when the
# program ends; type 127.0.0.1 into the IP field and press Connect.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
BUILD=${BUILD_DIR:-build-run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_TESTS=ON

# --qxup starts the firmware updater instead ("-dev" opens its developer
# groups); --qxup --fake starts qxup's fake tester on a pseudo-terminal first
# and prints its path: type that path into qxup's port box and press Connect.
if [ "${1:-}" = "--qxup" ]; then
    shift
    cmake --build "$BUILD" --parallel --target qxup fake_qxup
    if [ "${1:-}" = "--fake" ]; then
        shift
        "$BUILD/tests/fake_qxup" &
        FAKE_PID=$!
        trap 'kill "$FAKE_PID" 2>/dev/null || true' EXIT
        "$BUILD/updater/qxup" "$@"
        exit
    fi
    exec "$BUILD/updater/qxup" "$@"
fi

cmake --build "$BUILD" --parallel --target QXRemote fake_tester

if [ "${1:-}" = "--fake" ]; then
    shift
    "$BUILD/tests/fake_tester" 127.0.0.1 &
    FAKE_PID=$!
    trap 'kill "$FAKE_PID" 2>/dev/null || true' EXIT
    "$BUILD/remote/QXRemote" "$@"
else
    exec "$BUILD/remote/QXRemote" "$@"
fi
