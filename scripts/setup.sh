# Shared by ./play and ./check, which source it from the root of the repository.

# Each entry is a Debian package and what shows that it is there on any other system: a command (bin:),
# a pkg-config module (pc:) or a header (h:). An entry with a dash is only checked on Debian.
GAME_PACKAGES=(
    g++=bin:g++ cmake=bin:cmake ninja-build=bin:ninja pkg-config=bin:pkg-config ccache=- mold=-
    libsdl2-dev=pc:sdl2 libsdl2-mixer-dev=pc:SDL2_mixer libgles-dev=pc:glesv2 libegl-dev=pc:egl
    libgl1-mesa-dri=- libglm-dev=h:glm/glm.hpp libbullet-dev=pc:bullet
    librecast-dev=h:recastnavigation/Recast.h libstb-dev=h:stb/stb_image.h librsvg2-bin=bin:rsvg-convert
    libpng-dev=pc:libpng fonts-mplus=- python3-fonttools=- libtomlplusplus-dev=h:toml++/toml.h
    nlohmann-json3-dev=h:nlohmann/json.hpp libfmt-dev=pc:fmt libcli11-dev=h:CLI/CLI.hpp
    libgtest-dev=pc:gtest libgmock-dev=pc:gmock libbenchmark-dev=pc:benchmark
)

have() { command -v "$1" >/dev/null 2>&1; }

is_present_elsewhere() {
    case $1 in
        bin:*) have "${1#bin:}" ;;
        pc:*) pkg-config --exists "${1#pc:}" 2>/dev/null ;;
        h:*) echo "#include <${1#h:}>" | c++ -std=c++20 -E -x c++ - >/dev/null 2>&1 ;;
    esac
}

is_present() {
    if have apt-get; then
        [[ $(dpkg-query -W -f='${Status}' "${1%%=*}" 2>/dev/null) == *"ok installed" ]]
    else
        is_present_elsewhere "${1#*=}"
    fi
}

# Installs whichever of the given entries are missing, with sudo only then.
install_missing() {
    local entry missing=() as_root=()
    for entry in "$@"; do is_present "$entry" || missing+=("${entry%%=*}"); done
    ((${#missing[@]})) || return 0

    if ! have apt-get; then
        echo "There is no apt here. Install what Debian calls the following, then run this again:" >&2
        printf '  %s\n' "${missing[@]}" >&2
        echo "The build also needs the typeface M PLUS 2 (fonts-mplus) and Python's fontTools." >&2
        exit 1
    fi
    if ((EUID != 0)); then
        have sudo || { echo "As root, run: apt-get install ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Builds the given targets, optimised, in build/.
build() {
    [[ -f build/build.ninja ]] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target "$@"
}
