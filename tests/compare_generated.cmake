# Runs a generator of committed files into OUT and checks that every file it
# makes matching PATTERNS (a list of globs) is the same, byte for byte, as the
# committed one in COMMITTED.
#   -DGENERATOR="program;arg;..." -DOUT=dir -DCOMMITTED=dir -DPATTERNS="*.pdg" -DAT_LEAST=n
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${GENERATOR} ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${GENERATOR} failed")
endif()
set(made)
foreach(pattern IN LISTS PATTERNS)
  file(GLOB found RELATIVE ${OUT} ${OUT}/${pattern})
  list(APPEND made ${found})
endforeach()
list(LENGTH made count)
if(count LESS AT_LEAST)
  message(FATAL_ERROR "only ${count} files were made, expected at least ${AT_LEAST}")
endif()
foreach(name IN LISTS made)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name} ${COMMITTED}/${name} RESULT_VARIABLE diff)
  if(NOT diff EQUAL 0)
    message(FATAL_ERROR "samples/${name} differs from what its generator makes: run the generator into samples/")
  endif()
endforeach()
