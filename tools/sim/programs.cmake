# The battle simulator, build/lcq-sim: many whole battles, logic only, with the battle's invariants
# checked after every frame and a table of how they went.
add_executable(lcq-sim ${CMAKE_SOURCE_DIR}/tools/sim/sim.cpp)
target_link_libraries(lcq-sim PRIVATE lcq_bot lcq_game lcq_platform_sdl)
set_target_properties(lcq-sim PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
