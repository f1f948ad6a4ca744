#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and warnings as errors,
# and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
. tools/build-steps.sh
BUILD=${BUILD_DIR:-build-test}
configure_once "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQX_SANITIZE=ON -DQX_WERROR=ON
build "$BUILD"
export QT_QPA_PLATFORM=offscreen
cd "$BUILD"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
