# Shared by play.sh and test.sh, which source it from the project's root.

# Every Debian package that building, playing or testing needs.
PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config clang-format gettext ca-certificates python3
    libsdl2-dev libgles-dev libegl-dev libegl-mesa0 libgl1-mesa-dri
    libglm-dev libbullet-dev librecast-dev libopenal-dev
    libpango1.0-dev libcairo2-dev librsvg2-dev
    fonts-inter fonts-noto-core fonts-noto-cjk fonts-materialdesignicons-webfont
    libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libstb-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    xvfb xauth xdotool
)

install_missing_packages() {
    local missing=() package
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET]: configures on first use, then builds into build/.
build() {
    [ -f build/build.ninja ] || cmake --preset release
    cmake --build build --target "${1:-all}"
}
