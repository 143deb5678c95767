# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: the Debian packages the project needs, configuring and
# building. Source it; it defines functions only.

DSTUTOR_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

DSTUTOR_PACKAGES=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libxcb1-dev qt6-webengine-dev qt6-translations-l10n libgl-dev
    fonts-liberation2 fonts-dejavu-core
)
DSTUTOR_TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth openbox libx11-dev libxtst-dev libxext-dev
    dpkg-dev file appstream desktop-file-utils lintian
    python3-pyatspi at-spi2-core dbus-daemon
    orca speech-dispatcher
    qt6-svg-dev
    xfwm4 dbus-bin fonts-noto-core
)
# clang and its libFuzzer runtime build the fuzz targets (scripts/fuzz, and the suite's short run).
DSTUTOR_FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# scripts/lint: the layout and the checks of .clang-format and .clang-tidy.
DSTUTOR_LINT_PACKAGES=(clang-format clang-tidy)

dstutor_as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs whichever of the given packages are missing; quick when none is.
dstutor_install() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing Debian packages: ${missing[*]}"
    dstutor_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    dstutor_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many compilers run at once: CMAKE_BUILD_PARALLEL_LEVEL when set (a lab computer with 4 GB
# builds with 2), else one per processor.
dstutor_jobs() {
    echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# dstutor_build BUILD_DIR [--target TARGET...] [extra cmake arguments...]
# Configures and builds; with targets, only those and what they need.
dstutor_build() {
    local dir=$1
    shift
    local targets=()
    while [ $# -gt 0 ] && [ "$1" = --target ]; do
        targets+=(--target "$2")
        shift 2
    done
    mkdir -p "$dir"
    cmake -S "$DSTUTOR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >"$dir/configure.log" 2>&1 ||
        { cat "$dir/configure.log" >&2; return 1; }
    cmake --build "$dir" -j "$(dstutor_jobs)" "${targets[@]}"
}
