# Sourced by the package checks: finds the one package that build-deb.sh made.
# Sets `deb`.
# deb_file <package dir> <package name>
deb_file() {
    local out=$1 package=$2
    mapfile -t debs < <(find "$out" -maxdepth 1 -name "${package}_*.deb" 2>/dev/null)
    [ ${#debs[@]} -eq 1 ] || fail "no package in $out: packaging-deb-build must run first"
    deb=${debs[0]}
}
