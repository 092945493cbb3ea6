# Read by ctest (not by the configure step): registers one test per GoogleTest
# suite of a test program, named "<program>:<suite>", which runs the suite's
# cases one after another in one process. The suites are listed from the built
# program whenever it is newer than the list.
#
# skr_gtest_suites(PROGRAM <file> NAME <program name> LIST <file to write>
#                  WORKING_DIRECTORY <dir> TIMEOUT <seconds> COST <n>
#                  [LABELS <labels...>] [ENVIRONMENT <assignments...>])
function(skr_gtest_suites)
  cmake_parse_arguments(S "" "PROGRAM;NAME;LIST;WORKING_DIRECTORY;TIMEOUT;COST" "LABELS;ENVIRONMENT" ${ARGN})
  if(NOT EXISTS "${S_LIST}" OR NOT "${S_LIST}" IS_NEWER_THAN "${S_PROGRAM}"
     OR NOT "${S_LIST}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(COMMAND "${S_PROGRAM}" --gtest_list_tests
                    WORKING_DIRECTORY "${S_WORKING_DIRECTORY}" TIMEOUT ${S_TIMEOUT}
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${S_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
    endif()
    # A suite's line starts in the first column: "Suite." or "Prefix/Suite.",
    # a typed suite's followed by "  # TypeParam = ...". Its cases are indented.
    string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_/]*\\." suites "\n${listing}")
    set(script "")
    foreach(line IN LISTS suites)
      string(REGEX REPLACE "^\n(.*)\\.$" "\\1" suite "${line}")
      set(test "${S_NAME}:${suite}")
      string(APPEND script
             "add_test([==[${test}]==] [==[${S_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==] "
             "--gtest_also_run_disabled_tests)\n"
             "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${S_WORKING_DIRECTORY}]==] "
             "SKIP_RETURN_CODE 77 COST ${S_COST} LABELS [==[${S_LABELS}]==] ENVIRONMENT [==[${S_ENVIRONMENT}]==])\n")
    endforeach()
    file(WRITE "${S_LIST}" "${script}")
  endif()
  include("${S_LIST}")
endfunction()
