# Runs make_skin over every source, NN.txt giving NN.she.
#   MODE=write: into OUTPUT (the committed directory).
#   MODE=check: into OUTPUT, then each must equal its file in COMMITTED.
file(GLOB sources "${SOURCES}/*.txt")
list(LENGTH sources count)
if(NOT count EQUAL 33)
  message(FATAL_ERROR "expected 33 skin sources, found ${count}")
endif()
file(MAKE_DIRECTORY "${OUTPUT}")
foreach(source IN LISTS sources)
  get_filename_component(stem "${source}" NAME_WE)
  execute_process(COMMAND "${TOOL}" "${source}" "${OUTPUT}/${stem}.she"
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "make_skin failed on ${source}")
  endif()
  if(MODE STREQUAL "check")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                            "${OUTPUT}/${stem}.she" "${COMMITTED}/${stem}.she"
                    RESULT_VARIABLE differs)
    if(NOT differs EQUAL 0)
      message(FATAL_ERROR "${stem}.she differs from what make_skin makes of ${stem}.txt")
    endif()
  endif()
endforeach()
