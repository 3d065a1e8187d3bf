# The libraries of the web build, all static, from the prefix scripts/web_deps.sh builds (LCQ_WEB_DEPS,
# set by cmake/emscripten-web.cmake). They stand in under the names the Linux build gives them, so the
# game's own CMake files are the same for every target. The archives are named by their paths: emcc
# reads -lSDL2 as a request for its own SDL2 port.
set(LCQ_WEB_LIBS ${LCQ_WEB_DEPS}/lib)
foreach(lib SDL2_ttf SDL2_mixer SDL2_image SDL2 harfbuzz freetype)
  if(NOT EXISTS ${LCQ_WEB_LIBS}/lib${lib}.a)
    message(FATAL_ERROR "${LCQ_WEB_LIBS}/lib${lib}.a is missing: run scripts/web_deps.sh first")
  endif()
endforeach()
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${LCQ_WEB_DEPS}/include/SDL2)
# A plain -I, searched before Emscripten's own SDL 1 headers (which its compiler adds as system headers).
set_target_properties(PkgConfig::SDL2 PROPERTIES IMPORTED_NO_SYSTEM TRUE)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  ${LCQ_WEB_LIBS}/libSDL2_ttf.a ${LCQ_WEB_LIBS}/libSDL2_mixer.a ${LCQ_WEB_LIBS}/libSDL2_image.a
  ${LCQ_WEB_LIBS}/libSDL2.a ${LCQ_WEB_LIBS}/libharfbuzz.a ${LCQ_WEB_LIBS}/libfreetype.a)

# nlohmann-json (headers only) was copied into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${LCQ_WEB_DEPS}/include)
