# Sourced by run.sh and test.sh: configure and build steps that do no work
# twice.

# configure_once FOLDER OPTION...: configures FOLDER for the Ninja generator
# with the options, unless it was configured with the same options before.
# Later changes to the CMake files are picked up by the build itself.
configure_once() {
    local folder=$1
    shift
    local stamp="$folder/.qx-configured-with"
    if [ -f "$folder/build.ninja" ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$*" ]; then
        return 0
    fi
    cmake -S . -B "$folder" -G Ninja "$@"
    printf '%s' "$*" >"$stamp"
}

# build FOLDER [ARG...]: builds FOLDER with CMAKE_BUILD_PARALLEL_LEVEL jobs
# when it is set, else one job per processor (Ninja's own default, nproc+2,
# starts more compilers than the machine has cores).
build() {
    local folder=$1
    shift
    if [ -n "${CMAKE_BUILD_PARALLEL_LEVEL:-}" ]; then
        cmake --build "$folder" "$@"
    else
        cmake --build "$folder" --parallel "$(nproc)" "$@"
    fi
}
