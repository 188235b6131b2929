# Shared by ./play and ./check: installing packages and building a preset. Run from the project's root.

say() {
    if [[ -t 2 ]]; then printf '\033[1m==> %s\033[0m\n' "$*" >&2; else printf '==> %s\n' "$*" >&2; fi
}

fail() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
    exit 1
}

[[ ${PIPFORT_JOBS-} =~ ^([1-9][0-9]*)?$ ]] || fail "PIPFORT_JOBS must be a number of jobs, not '$PIPFORT_JOBS'"

# install_packages SECTION...: whatever is missing from those sections of scripts/packages.txt.
install_packages() {
    local missing=() package sudo=()
    command -v dpkg-query >/dev/null || return 0 # Not Debian: CMake will say what it cannot find.
    for package in $(awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next }
                                           on && /^[a-z]/' scripts/packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null ||
            fail "some packages are missing and there is no sudo; as root, run: apt-get install ${missing[*]}"
        sudo=(sudo)
    fi
    say "Installing ${missing[*]}"
    "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "could not install the packages"
}

# configure PRESET [CMAKE_ARGUMENT...]
configure() {
    local preset=$1
    shift
    mkdir -p build
    cmake --preset "$preset" "$@" >"build/$preset.log" 2>&1 || {
        cat "build/$preset.log" >&2
        fail "could not configure the $preset build"
    }
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    # Relative paths, so that the cache serves a second clone too.
    CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 ninja -C "build/$preset" -j "$(jobs_that_fit)" "$@" || fail "the $preset build failed"
}

# One job for each core, as far as each finds a gigabyte of memory; PIPFORT_JOBS sets another number.
jobs_that_fit() {
    [[ ${PIPFORT_JOBS-} ]] && echo "$PIPFORT_JOBS" && return
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1000000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' /proc/meminfo
}
