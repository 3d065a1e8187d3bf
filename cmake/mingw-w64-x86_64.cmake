# Cross-building for 64-bit Windows with Debian's mingw-w64 (the POSIX-threads variant, for std::thread).
# The libraries the game links (SDL2 and its companions, freetype, nlohmann-json) come from the private
# prefix that scripts/windows_deps.sh builds inside the build folder; nothing is looked up on the host.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(LCQ_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LCQ_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LCQ_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LCQ_MINGW}-windres)

if(NOT LCQ_WINDOWS_DEPS)
  if(DEFINED ENV{LCQ_WINDOWS_DEPS})
    set(LCQ_WINDOWS_DEPS $ENV{LCQ_WINDOWS_DEPS})
  else()
    get_filename_component(LCQ_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../build-windows/deps ABSOLUTE)
  endif()
endif()
# try_compile projects see the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LCQ_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH /usr/${LCQ_MINGW} ${LCQ_WINDOWS_DEPS})
set(CMAKE_PREFIX_PATH ${LCQ_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# The host's pkg-config files describe Linux libraries: never use them here.
set(ENV{PKG_CONFIG_LIBDIR} ${LCQ_WINDOWS_DEPS}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
