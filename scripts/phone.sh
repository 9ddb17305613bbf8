# The browser version's share of ./play and ./check, which source it after setup.sh.

PHONE_PACKAGES=(emscripten=bin:em++ nodejs=bin:node xz-utils=bin:xz)

install_npm_packages() {
    # Some builds of Node.js bring their own npm, and those conflict with Debian's.
    have npm || install_missing npm=bin:npm
    cmp -s package-lock.json node_modules/.installed && return
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed
}

# Debian has no Bullet built for the browser, so its source package is unpacked into build/bullet. apt gets a
# private copy of the system's package sources to look in, and the system's own are left alone.
fetch_bullet_source() {
    [[ -f build/bullet/src/btBulletCollisionAll.cpp ]] && return
    have apt-get || { echo "Unpack the source of Bullet 3 into build/bullet, then run this again." >&2; exit 1; }
    echo "Fetching the source of Bullet"
    local apt=$PWD/build/apt file
    rm -rf "$apt" build/bullet
    mkdir -p "$apt"/{sources,lists/partial,cache,unpacked}
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
        [[ -f $file ]] || continue
        sed -E '/^deb-src /d; s/^deb /deb-src /; s/^Types:.*/Types: deb-src/' "$file" >"$apt/sources/${file##*/}"
    done
    local private=(-qq -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o "APT::Sandbox::User=$(id -un)")
    # A third party's repository may offer no sources. If Debian's fails too, the next line says so.
    apt-get "${private[@]}" update || true
    (cd "$apt" && apt-get "${private[@]}" source --download-only bullet >/dev/null)
    tar -xf "$apt"/bullet_*.orig.tar.* -C "$apt/unpacked" --strip-components=1
    mv "$apt/unpacked" build/bullet
    rm -rf "$apt"
}

# Installs what is missing and builds build/web/, along with any native targets given.
build_phone() {
    install_missing "${GAME_PACKAGES[@]}" "${PHONE_PACKAGES[@]}"
    install_npm_packages
    fetch_bullet_source
    build assets "$@"
    [[ -f build/wasm/build.ninja ]] || emcmake cmake --preset web --log-level=WARNING
    cmake --build --preset web
    node tools/web/assemble.js
}
