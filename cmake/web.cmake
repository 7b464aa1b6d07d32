# The web build (the `web` preset, emscripten): the same targets as the desktop's, on libraries
# that scripts/web/build_deps.sh compiled for WebAssembly under MD_WEB_DEPS, and the header-only
# ones (glm, nlohmann-json, CLI11) from the machine's packages.
set(MD_WEB_DEPS "${CMAKE_SOURCE_DIR}/build-web-deps/prefix" CACHE PATH "Where the web build's libraries are")
if(NOT EXISTS ${MD_WEB_DEPS}/lib/libSDL2.a)
  message(FATAL_ERROR "${MD_WEB_DEPS} holds no web libraries: run scripts/web.sh --build-only")
endif()

# Routines hand over to each other by tail calls; the page's C++ throws and catches as WebAssembly
# exceptions (the JavaScript form costs at every call that might throw).
# SDL is our own build of SDL2: emscripten's built-in SDL 1 headers stay out of the search path.
# Its clang 14 reads coroutines from the Coroutines TS header (engine/core/coroutine.hpp) and warns
# that it will stop doing so; that is expected there.
add_compile_options(-mtail-call -fwasm-exceptions -sUSE_SDL=0 -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fwasm-exceptions -sUSE_SDL=0)

function(md_web_headers name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${name} SYSTEM INTERFACE ${MD_WEB_DEPS}/host-include)
endfunction()
md_web_headers(glm::glm)
md_web_headers(CLI11::CLI11)
md_web_headers(nlohmann_json::nlohmann_json)

set(BULLET_INCLUDE_DIRS ${MD_WEB_DEPS}/include/bullet)
set(BULLET_LIBRARIES ${MD_WEB_DEPS}/lib/libBulletDynamics.a ${MD_WEB_DEPS}/lib/libBulletCollision.a
  ${MD_WEB_DEPS}/lib/libLinearMath.a)

add_library(md_web_sdl2 INTERFACE IMPORTED GLOBAL)
target_include_directories(md_web_sdl2 SYSTEM INTERFACE ${MD_WEB_DEPS}/include/SDL2)
target_link_libraries(md_web_sdl2 INTERFACE ${MD_WEB_DEPS}/lib/libSDL2_ttf.a ${MD_WEB_DEPS}/lib/libfreetype.a
  ${MD_WEB_DEPS}/lib/libSDL2.a)

# A page has no system fonts: it carries its own copy of the UI's font in its data package.
set(MD_BUNDLE_FONTS ON CACHE BOOL "Ship a copy of the DejaVu fonts in share/missiondrive/fonts" FORCE)
