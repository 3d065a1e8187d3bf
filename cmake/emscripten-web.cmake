# Building for the web: WebAssembly with Debian's Emscripten. The libraries the game links (SDL2 and its
# companions, freetype, nlohmann-json) come from the prefix scripts/web_deps.sh builds
# (build-web/deps); nothing is looked up on the host, and Emscripten's own ports are never used.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(NOT LCQ_WEB_DEPS)
  if(DEFINED ENV{LCQ_WEB_DEPS})
    set(LCQ_WEB_DEPS $ENV{LCQ_WEB_DEPS})
  else()
    get_filename_component(LCQ_WEB_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build-web/deps ABSOLUTE)
  endif()
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LCQ_WEB_DEPS)
