# Read by ctest (not by the configure step): registers one test per GoogleTest
# suite of a test program, named "<program>:<suite>", which runs the suite's
# cases one after another in one process. A suite of more than 16 cases runs in
# shards of at most 16 ("<program>:<suite> (2 of 3)", every third case from the
# second on), so that no one process holds up the end of the run. The suites
# are listed from the built program whenever it (or this file) is newer than
# the list.
#
# skr_gtest_suites(PROGRAM <file> NAME <program name> LIST <file to write>
#                  WORKING_DIRECTORY <dir> TIMEOUT <seconds> COST <n>
#                  [LABELS <labels...>] [ENVIRONMENT <assignments...>])
function(skr_gtest_suites)
  cmake_parse_arguments(S "" "PROGRAM;NAME;LIST;WORKING_DIRECTORY;TIMEOUT;COST" "LABELS;ENVIRONMENT" ${ARGN})
  if(NOT EXISTS "${S_LIST}" OR NOT "${S_LIST}" IS_NEWER_THAN "${S_PROGRAM}"
     OR NOT "${S_LIST}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}"
     OR NOT "${S_LIST}" IS_NEWER_THAN "${CMAKE_CURRENT_FUNCTION_LIST_FILE}")
    execute_process(COMMAND "${S_PROGRAM}" --gtest_list_tests
                    WORKING_DIRECTORY "${S_WORKING_DIRECTORY}" TIMEOUT ${S_TIMEOUT}
                    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "${S_PROGRAM} --gtest_list_tests failed (${result}):\n${listing}\n${errors}")
    endif()
    # A suite's line starts in the first column ("Suite." or "Prefix/Suite."),
    # its cases' lines are indented; a parameter shown after "  #" goes first.
    string(REGEX REPLACE "  #[^\n]*" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(cases_${suite} 0)
      elseif(line MATCHES "^  [^ ]")
        math(EXPR cases_${suite} "${cases_${suite}} + 1")
      endif()
    endforeach()
    set(script "")
    foreach(suite IN LISTS suites)
      math(EXPR shards "(${cases_${suite}} + 15) / 16")
      foreach(shard RANGE 1 ${shards})
        set(test "${S_NAME}:${suite}")
        set(environment "${S_ENVIRONMENT}")
        if(shards GREATER 1)
          string(APPEND test " (${shard} of ${shards})")
          math(EXPR index "${shard} - 1")
          list(APPEND environment GTEST_TOTAL_SHARDS=${shards} GTEST_SHARD_INDEX=${index})
        endif()
        string(APPEND script
               "add_test([==[${test}]==] [==[${S_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==] "
               "--gtest_also_run_disabled_tests)\n"
               "set_tests_properties([==[${test}]==] PROPERTIES WORKING_DIRECTORY [==[${S_WORKING_DIRECTORY}]==] "
               "SKIP_RETURN_CODE 77 COST ${S_COST} LABELS [==[${S_LABELS}]==] ENVIRONMENT [==[${environment}]==])\n")
      endforeach()
    endforeach()
    file(WRITE "${S_LIST}" "${script}")
  endif()
  include("${S_LIST}")
endfunction()
