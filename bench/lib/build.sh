# shellcheck shell=bash
# Sourced by the benchmark scripts: what a build holds.
#
#   build_program DIR   prints where build DIR holds the program, named as the
#                       project that DIR was configured from names it
build_program() {
    local name
    name=$(sed -n 's/^CMAKE_PROJECT_NAME:STATIC=//p' "$1/CMakeCache.txt" 2>/dev/null) || true
    echo "$1/app/${name:-?}"
}
