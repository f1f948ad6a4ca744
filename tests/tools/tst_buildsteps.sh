#!/usr/bin/env bash
# The set-up scripts' build steps: a folder is configured once for a set of
# options, jobs follow CMAKE_BUILD_PARALLEL_LEVEL or the processors, and
# configuring the project again rewrites nothing a target is built from, so
# a second run.sh with nothing changed builds nothing.
#   tst_buildsteps.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# --- The steps, against a cmake that only notes how it was called.
mkdir "$work/bin"
cat >"$work/bin/cmake" <<'SHIM'
#!/usr/bin/env bash
echo "$*" >>"$CMAKE_CALLS"
if [ "$1" = -S ]; then mkdir -p "$4" && touch "$4/build.ninja"; fi
SHIM
chmod +x "$work/bin/cmake"
(
    export PATH="$work/bin:$PATH" CMAKE_CALLS="$work/calls"
    unset CMAKE_BUILD_PARALLEL_LEVEL
    cd "$work"
    . "$source_dir/tools/build-steps.sh"
    configure_once out -DA=1
    configure_once out -DA=1
    [ "$(grep -c -- '^-S' calls)" = 1 ] || fail "the same options configured twice"
    configure_once out -DA=2
    [ "$(grep -c -- '^-S' calls)" = 2 ] || fail "new options did not configure again"
    : >calls
    build out --target x
    [ "$(cat calls)" = "--build out --parallel $(nproc) --target x" ] || fail "jobs without a level: $(cat calls)"
    : >calls
    CMAKE_BUILD_PARALLEL_LEVEL=3 build out
    [ "$(cat calls)" = "--build out" ] || fail "jobs with a level set: $(cat calls)"
    exit "$failures"
) || failures=$((failures + 1))

# --- The real project, configured twice: only CMake's own files change.
options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_TESTS=ON)
cmake -S "$source_dir" -B "$work/build" "${options[@]}" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
( cd "$work/build" && find . -type f -printf '%T@ %p\n' | sort -k2 ) >"$work/before"
sleep 1.1
cmake -S "$source_dir" -B "$work/build" "${options[@]}" >"$work/log" 2>&1 || { cat "$work/log"; exit 1; }
( cd "$work/build" && find . -type f -printf '%T@ %p\n' | sort -k2 ) >"$work/after"
rewritten=$(diff "$work/before" "$work/after" | sed -n 's/^> [^ ]* //p' | grep -v -e '^\./CMakeFiles/' -e '^\./build\.ninja$' || true)
[ -z "$rewritten" ] || fail "configuring again rewrote: $rewritten"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "PASS"
