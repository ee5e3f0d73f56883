# Runs test functions of a Qt Test program as an ordinary user: root writes
# through missing permissions, so a test of a folder that cannot be written
# would only be skipped. Under root the program runs as "nobody", with a home
# of its own; under any other user it runs as it is. A skip is a failure here.
#   cmake -DPROGRAM=... -DFUNCTIONS="a;b" -DWORK=... -P as_ordinary_user.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home")
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_user "")
if(uid STREQUAL "0")
  find_program(SETPRIV setpriv REQUIRED)
  set(as_user "${SETPRIV}" --reuid=65534 --regid=65534 --clear-groups)
  execute_process(COMMAND chmod a+rx "${WORK}")
  execute_process(COMMAND chown -R 65534:65534 "${WORK}/home")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env "HOME=${WORK}/home" "XDG_RUNTIME_DIR=${WORK}/home" "TMPDIR=${WORK}/home"
          ${as_user} "${PROGRAM}" ${FUNCTIONS}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT result EQUAL 0)
  message(FATAL_ERROR "failed as an ordinary user (${result})")
endif()
if(out MATCHES "SKIP")
  message(FATAL_ERROR "a test skipped as an ordinary user")
endif()
