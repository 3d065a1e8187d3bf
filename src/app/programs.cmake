# The game program, build/lcq; in the web build the game of the page, which has its own start.
if(EMSCRIPTEN)
  add_executable(lcq ${CMAKE_SOURCE_DIR}/src/app/main_web.cpp)
else()
  add_executable(lcq ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
endif()
target_link_libraries(lcq PRIVATE lcq_session lcq_game lcq_platform_sdl lcq_version)
set_target_properties(lcq PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
