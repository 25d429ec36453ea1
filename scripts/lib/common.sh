# Shared by scripts/run, scripts/test, scripts/shoot and scripts/package: the
# Debian packages the suite needs, installed only when missing, and the build
# trees. The package's dependencies are read from font_packages and run_packages.
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

build_packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev libcanberra-dev libasound2-dev libxcb1-dev)
font_packages=(fonts-ipaexfont-gothic fonts-ipafont-gothic fonts-liberation fonts-urw-base35)
run_packages=(sound-theme-freedesktop libcanberra0)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev)
package_packages=(dpkg-dev file)
shoot_packages=(xvfb xdotool imagemagick x11-utils)

# Installs whatever of the named packages is not installed yet.
ensure_packages() {
    local missing=()
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures a build tree once; later calls only build what changed.
configure_tree() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$top" -B "$dir" -G Ninja "$@"
    fi
}

# The suite's programs, as cmake/programs.cmake lists them.
suite_programs() {
    sed -n 's/^suite_entry(\([a-z]*\) .*/\1/p' "$top/cmake/programs.cmake"
}

# The launcher's name, which cmake/programs.cmake gives apart from the programs.
suite_launcher() {
    sed -n 's/^set(SUITE_LAUNCHER \([a-z]*\))/\1/p' "$top/cmake/programs.cmake"
}
