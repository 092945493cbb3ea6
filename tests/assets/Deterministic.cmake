# Runs the generator into a fresh folder and compares every file with the
# build's resource folder, byte for byte.
file(REMOVE_RECURSE ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ${ASSETGEN} ${WORK}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "assetgen failed: ${rc}")
endif()
file(GLOB generated RELATIVE ${WORK} ${WORK}/*)
list(LENGTH generated count)
if(NOT count EQUAL 117)
  message(FATAL_ERROR "assetgen wrote ${count} files, expected 117")
endif()
foreach(f ${generated})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${f} ${REFERENCE}/${f} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "${f} differs from the build's copy")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
