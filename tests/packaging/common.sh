# Shared by the packaging checks: failing with a message, finding the tools,
# and a scratch folder of the check's own in the build tree.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() {
    echo "-- $*"
}

# need_tool <command> <Debian package>
need_tool() {
    command -v "$1" >/dev/null 2>&1 ||
        fail "'$1' is not on PATH: install the Debian package $2 (scripts/install-deps does)"
}

# fresh_dir <path>: an empty folder, whatever was left there by an earlier run.
fresh_dir() {
    rm -rf -- "$1"
    mkdir -p -- "$1"
}

# same_lines <what> <expected file> <actual file>
same_lines() {
    if ! diff -u "$2" "$3" >&2; then
        fail "$1 differs from the expected list (- expected, + found)"
    fi
}
