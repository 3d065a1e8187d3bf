# How the web build's programs are linked.
#
# lcq, the game in the page: the frame loop runs as it does on the desktop, its waits handing the
# browser its turn (Asyncify unwinds the game's stack at each wait and rewinds it after), the player's
# folder kept in the browser's storage (IDBFS, mounted by the page), the game's data from the package the
# page loads (game-data.js). lcq-replay, the replay driver under node: the real disk through NODERAWFS,
# a silent sound device (tools/replay/node_sound_device.js) where Linux has SDL's dummy driver.
set(LCQ_WEB_COMMON_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  # SDL's sound resumes the browser's audio once the player clicks: functions of Emscripten's library,
  # named in a file (their names begin with a $, which the build's shell would read as a variable).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/web_library_functions.json)
target_link_options(lcq PRIVATE ${LCQ_WEB_COMMON_LINK_OPTIONS}
  -sENVIRONMENT=web
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=262144
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency']")
target_link_options(lcq-replay PRIVATE ${LCQ_WEB_COMMON_LINK_OPTIONS}
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sINITIAL_MEMORY=134217728
  --pre-js ${CMAKE_SOURCE_DIR}/tools/replay/node_sound_device.js
  # The driver's code is compiled optimised as the game's is; linked without wasm-opt's whole-program
  # passes it plays its replays as fast, and links in 2 s instead of 30 s of every clean build.
  -O1)
set_property(TARGET lcq-replay APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/tools/replay/node_sound_device.js)
