# Run after a GoogleTest program is linked (cmake -P): lists its cases and writes OUT, which adds one
# ctest test per test suite, named like the suite and running only its cases (--gtest_filter=SUITE.*),
# and sets LCQ_SUITE_TESTS to their names. A suite's cases share one process: the program starts once
# per suite instead of once per case, and a failing case is still named in the test's output.
# Variables: EXE (the program), OUT (the file to write), TIMEOUT (seconds the listing may take).
execute_process(COMMAND ${EXE} --gtest_list_tests
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status TIMEOUT ${TIMEOUT})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${status}):\n${listing}${errors}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(content "set(LCQ_SUITE_TESTS)\n")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends with a dot, before any "# TypeParam" remark.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND content
      "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "list(APPEND LCQ_SUITE_TESTS [==[${suite}]==])\n")
  endif()
endforeach()
file(WRITE ${OUT} "${content}")
