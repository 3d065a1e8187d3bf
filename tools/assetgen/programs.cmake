# The art generator: lcq-assetgen GAMEDIR draws every picture into GAMEDIR/DATA/.
# Its drawing code is a static library so the tests can run it into a temporary folder.
file(GLOB LCQ_ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
list(REMOVE_ITEM LCQ_ASSETGEN_SOURCES ${CMAKE_SOURCE_DIR}/tools/assetgen/main.cpp)

add_library(lcq_assetgen_lib STATIC ${LCQ_ASSETGEN_SOURCES})
target_include_directories(lcq_assetgen_lib PUBLIC ${CMAKE_SOURCE_DIR}/tools/assetgen)
target_link_libraries(lcq_assetgen_lib PUBLIC PkgConfig::SDL2 lcq_cards)

add_executable(lcq-assetgen ${CMAKE_SOURCE_DIR}/tools/assetgen/main.cpp)
target_link_libraries(lcq-assetgen PRIVATE lcq_assetgen_lib)
set_target_properties(lcq-assetgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
