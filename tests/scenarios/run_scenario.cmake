# Runs one headless scenario of the game binary and checks how it ended: the exit code, and
# optionally patterns that stderr and stdout (the trace) must contain.
#   cmake -DGAME=... -DCONTENT=... -DSCENE=... -DSCENARIO=... -DFPS=... -DDATA_DIR=...
#         -DEXPECT_CODE=0 [-DSTDERR_REGEX=...] [-DSTDOUT_REGEX=...] [-DSETTINGS=...] -P run_scenario.cmake
foreach(var GAME CONTENT SCENE SCENARIO FPS DATA_DIR EXPECT_CODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

# A fresh settings folder each run, so no earlier run's keys leak in.
file(REMOVE_RECURSE "${DATA_DIR}")
# ... or one that starts from a given store (SETTINGS: a settings file).
if(DEFINED SETTINGS)
  file(MAKE_DIRECTORY "${DATA_DIR}")
  file(COPY_FILE "${SETTINGS}" "${DATA_DIR}/settings.txt")
endif()
# SCENARIO "autoplay" runs the built-in player instead of a file.
if(SCENARIO MATCHES "/autoplay$")
  set(drive --autoplay --seed 5)
else()
  set(drive --scenario "${SCENARIO}")
endif()
execute_process(
  COMMAND "${GAME}" --headless --data-dir "${DATA_DIR}" --content "${CONTENT}" --scene "${SCENE}"
          ${drive} --fps "${FPS}" --max-time 900 --trace -
  RESULT_VARIABLE code
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err)

if(NOT "${code}" STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstderr:\n${err}")
endif()
if(DEFINED STDERR_REGEX AND NOT err MATCHES "${STDERR_REGEX}")
  message(FATAL_ERROR "stderr does not match '${STDERR_REGEX}':\n${err}")
endif()
if(DEFINED STDOUT_REGEX AND NOT out MATCHES "${STDOUT_REGEX}")
  message(FATAL_ERROR "the trace does not match '${STDOUT_REGEX}'")
endif()
message(STATUS "exit code ${code} as expected")
