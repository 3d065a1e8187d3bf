# The bot that plays the player's side of a battle and the battle's invariants, shared by the replay
# driver and the battle simulator.
add_library(lcq_bot STATIC
  ${CMAKE_SOURCE_DIR}/tools/replay/autoplay.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/battle_invariants.cpp)
target_include_directories(lcq_bot PUBLIC ${CMAKE_SOURCE_DIR}/tools/replay)
target_link_libraries(lcq_bot PUBLIC lcq_game lcq_platform_sdl)

# The replay driver, build/lcq-replay: the real game, headless and scripted.
add_executable(lcq-replay
  ${CMAKE_SOURCE_DIR}/tools/replay/replay.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/soak.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/soak_saves.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/soak_screens.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_battle.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_editor.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_result.cpp
  ${CMAKE_SOURCE_DIR}/tools/replay/state_json_shop.cpp)
target_include_directories(lcq-replay PRIVATE ${CMAKE_SOURCE_DIR}/tools/replay)
target_link_libraries(lcq-replay PRIVATE lcq_bot lcq_game lcq_platform_sdl nlohmann_json::nlohmann_json)
set_target_properties(lcq-replay PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
