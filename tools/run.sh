#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
BUILD=${BUILD_DIR:-build-run}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_TESTS=ON
cmake --build "$BUILD" --parallel
# The main window is not built yet: start the fake tester on 127.0.0.1:55555
# so there is something to talk to.
echo "QXRemote's window is not built yet; starting the fake tester instead."
exec "$BUILD/tests/fake_tester" "$@"
