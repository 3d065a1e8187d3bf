# The game program, build/lcq.
add_executable(lcq ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
target_link_libraries(lcq PRIVATE lcq_game lcq_platform_sdl lcq_version)
set_target_properties(lcq PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
