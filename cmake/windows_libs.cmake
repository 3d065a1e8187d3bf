# The libraries of the Windows build, all static, from the private prefix scripts/windows_deps.sh
# builds (LCQ_WINDOWS_DEPS, set by the toolchain file). They stand in under the names the Linux build
# gives them, so the game's own CMake files are the same for both.
find_package(SDL2 2.26 REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL2 INTERFACE
  SDL2_ttf::SDL2_ttf-static SDL2_mixer::SDL2_mixer-static SDL2_image::SDL2_image-static SDL2::SDL2-static)

# nlohmann-json (headers only) was copied into the prefix.
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${LCQ_WINDOWS_DEPS}/include)

# One .exe that needs only the DLLs every Windows has.
add_link_options(-static -static-libgcc -static-libstdc++)
