# The game program, build/lcq; in the web build the game of the page, which has its own start.
if(EMSCRIPTEN)
  add_executable(lcq ${CMAKE_SOURCE_DIR}/src/app/main_web.cpp)
else()
  add_executable(lcq ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
endif()
target_link_libraries(lcq PRIVATE lcq_session lcq_game lcq_platform_sdl lcq_version)
set_target_properties(lcq PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

if(WIN32)
  # lcq.exe carries its icon, its version and its manifest as resources (mingw's windres). The icon is
  # drawn by the Linux build (lcq-assetgen --icons, the desktop_files target), as are the pictures.
  set(LCQ_WINDOWS_ICON ${CMAKE_SOURCE_DIR}/build/packaging/icons/luminous-card-quest.ico
      CACHE FILEPATH "The program's icon, drawn by the Linux build")
  if(NOT EXISTS ${LCQ_WINDOWS_ICON})
    message(FATAL_ERROR "No ${LCQ_WINDOWS_ICON}: build the Linux build's desktop_files target first "
                        "(cmake --build build --target desktop_files)")
  endif()
  set(LCQ_WINDOWS_MANIFEST ${CMAKE_BINARY_DIR}/generated/lcq.exe.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/lcq.exe.manifest.in ${LCQ_WINDOWS_MANIFEST} @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/lcq.rc.in ${CMAKE_BINARY_DIR}/generated/lcq.rc @ONLY)
  target_sources(lcq PRIVATE ${CMAKE_BINARY_DIR}/generated/lcq.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/generated/lcq.rc PROPERTIES
    OBJECT_DEPENDS "${LCQ_WINDOWS_ICON};${LCQ_WINDOWS_MANIFEST}")
endif()
