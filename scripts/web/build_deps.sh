#!/usr/bin/env bash
# Builds the libraries of the web build (Bullet, SDL2, FreeType, SDL2_ttf) with emscripten from
# Debian's source packages (fetch_sources.sh) into DIR/prefix, as static WebAssembly libraries.
# Does nothing for a library already built. Usage: build_deps.sh DIR
set -euo pipefail
dir=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
"$here/fetch_sources.sh" "$dir"
prefix=$dir/prefix
jobs=${MD_WEB_JOBS:-8}
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG")

build() {  # name source-folder cmake-options...
  local name=$1 src=$2
  shift 2
  [ -f "$dir/stamps/$name" ] && return 0
  echo "web: building $name for the web"
  rm -rf "$dir/work/$name"
  emcmake cmake -S "$src" -B "$dir/work/$name" "${common[@]}" "$@" >"$dir/work-$name.log" 2>&1 ||
    { tail -30 "$dir/work-$name.log"; exit 1; }
  cmake --build "$dir/work/$name" -j"$jobs" >>"$dir/work-$name.log" 2>&1 && cmake --install "$dir/work/$name" >>"$dir/work-$name.log" 2>&1 ||
    { tail -30 "$dir/work-$name.log"; exit 1; }
  mkdir -p "$dir/stamps" && touch "$dir/stamps/$name"
}

src=$dir/src
build bullet "$(echo "$src"/bullet-*/)" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
  -DUSE_GLUT=OFF -DINSTALL_LIBS=ON -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF
build sdl2 "$(echo "$src"/libsdl2-2*/)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
build freetype "$(echo "$src"/freetype-2*/)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build sdl2_ttf "$(echo "$src"/libsdl2-ttf-2*/)" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFreetype_DIR="$prefix/lib/cmake/freetype"

# The header-only libraries come from the machine's Debian packages (glm, nlohmann-json, CLI11):
# only their own folders are shown to emscripten, never the rest of /usr/include.
mkdir -p "$prefix/host-include"
for lib in glm nlohmann CLI; do ln -sfn "/usr/include/$lib" "$prefix/host-include/$lib"; done
