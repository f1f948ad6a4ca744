#!/usr/bin/env bash
# Installs what is missing, builds and starts QXRemote. Arguments go to the
# program ("-dev" opens the register panel). With --fake as the first
# argument the fake tester is started on 127.0.0.1 first and stopped when the
# program ends; type 127.0.0.1 into the IP field and press Connect.
#
# --qxup starts the firmware updater instead ("-dev" opens its developer
# groups); --qxup --fake starts qxup's fake tester on a pseudo-terminal first
# and prints its path: type that path into qxup's port box and press Connect.
#
# Both programs and both fake testers are built into build-run/ every time,
# so build-run/tests/fake_tester and build-run/tests/fake_qxup are there to
# be started by hand as well.
set -euo pipefail
cd "$(dirname "$0")/.."

# A window needs somewhere to appear. Say so before minutes of installing and
# building, not after them.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    {
        echo "tools/run.sh: there is no display to open the window on"
        echo "(DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are all unset)."
        echo "Start it from a terminal of a desktop session, or on a virtual display:"
        echo "    xvfb-run -a bash tools/run.sh${*:+ $*}"
        if command -v xvfb-run >/dev/null 2>&1; then
            echo "(xvfb-run comes with the xvfb package, one of those tools/deps.sh installs.)"
        else
            echo "xvfb-run is not installed yet: 'bash tools/deps.sh' installs it with the xvfb package."
        fi
        echo "The tests need no display: bash tools/test.sh"
    } >&2
    exit 2
fi

bash tools/deps.sh
. tools/build-steps.sh
BUILD=${BUILD_DIR:-build-run}
configure_once "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_TESTS=ON
build "$BUILD" --target QXRemote qxup fake_tester fake_qxup

if [ "${1:-}" = "--qxup" ]; then
    shift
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

if [ "${1:-}" = "--fake" ]; then
    shift
    "$BUILD/tests/fake_tester" 127.0.0.1 &
    FAKE_PID=$!
    trap 'kill "$FAKE_PID" 2>/dev/null || true' EXIT
    "$BUILD/remote/QXRemote" "$@"
else
    exec "$BUILD/remote/QXRemote" "$@"
fi
