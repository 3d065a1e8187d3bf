# The replay driver, build/lcq-replay: the real game, headless and scripted.
add_executable(lcq-replay
  ${CMAKE_SOURCE_DIR}/tools/replay/autoplay.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/battle_invariants.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/replay.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_battle.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_editor.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_result.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_shop.cpp)
target_include_directories(lcq-replay PRIVATE ${CMAKE_SOURCE_DIR}/tools/replay)
target_link_libraries(lcq-replay PRIVATE lcq_shell lcq_platform_sdl nlohmann_json::nlohmann_json)
set_target_properties(lcq-replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
