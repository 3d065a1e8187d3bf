# The sound generator: lcq-soundgen GAMEDIR synthesises every sound into GAMEDIR/SE/.
# Its synthesis is a static library so the tests can render and inspect the sounds.
file(GLOB LCQ_SOUNDGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/soundgen/*.cpp)
list(REMOVE_ITEM LCQ_SOUNDGEN_SOURCES ${CMAKE_SOURCE_DIR}/tools/soundgen/main.cpp)

add_library(lcq_soundgen_lib STATIC ${LCQ_SOUNDGEN_SOURCES})
target_include_directories(lcq_soundgen_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools/soundgen)

add_executable(lcq-soundgen ${CMAKE_SOURCE_DIR}/tools/soundgen/main.cpp)
target_link_libraries(lcq-soundgen PRIVATE lcq_soundgen_lib)
set_target_properties(lcq-soundgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
# The synthesis is a few million samples of arithmetic: optimise it in every configuration so the
# Debug and sanitizer test runs stay quick (the sanitizers still check it).
target_compile_options(lcq_soundgen_lib PRIVATE $<$<CONFIG:Debug>:-O2>)
