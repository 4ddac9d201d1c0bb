# Runs one headless scenario of the game binary and checks how it ended: the exit code, and
# optionally patterns that stderr and stdout (the trace) must contain, and one the trace must not.
#   cmake -DGAME=... -DCONTENT=... -DSCENE=... -DSCENARIO=... -DFPS=... -DDATA_DIR=...
#         -DEXPECT_CODE=0 [-DSTDERR_REGEX=...] [-DSTDOUT_REGEX=...] [-DSTDOUT_FAIL_REGEX=...]
#         [-DSETTINGS=FILE] [-DSEED=N]
#         [-DGOLDEN=FILE -DGOLDEN_TOOL=golden_trace] -P run_scenario.cmake
# With GOLDEN the run has seed 1, traces the objects' state too, and its trace is compared with
# the golden file; with the
# environment variable MK_GOLDEN_UPDATE=1 the golden file is re-written from it instead.
foreach(var GAME CONTENT SCENE SCENARIO FPS DATA_DIR EXPECT_CODE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_scenario.cmake needs -D${var}=...")
  endif()
endforeach()

# A fresh settings folder each run, so no earlier run's keys leak in.
file(REMOVE_RECURSE "${DATA_DIR}")
# ... or one that starts from a given store (-DSETTINGS=FILE).
if(DEFINED SETTINGS)
  file(MAKE_DIRECTORY "${DATA_DIR}")
  file(COPY_FILE "${SETTINGS}" "${DATA_DIR}/settings.txt")
endif()
# SCENARIO "autoplay" runs the built-in player instead of a file.
if(SCENARIO MATCHES "/autoplay$")
  if(NOT DEFINED SEED)
    set(SEED 5)
  endif()
  set(drive --autoplay --seed ${SEED})
else()
  set(drive --scenario "${SCENARIO}")
endif()
if(DEFINED GOLDEN)
  list(APPEND drive --seed 1 --trace-state)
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
if(DEFINED STDOUT_FAIL_REGEX AND out MATCHES "${STDOUT_FAIL_REGEX}")
  message(FATAL_ERROR "the trace matches '${STDOUT_FAIL_REGEX}' where it must not:\n${CMAKE_MATCH_0}")
endif()
if(DEFINED GOLDEN)
  set(trace "${DATA_DIR}/trace.jsonl")
  file(WRITE "${trace}" "${out}")
  set(mode)
  if("$ENV{MK_GOLDEN_UPDATE}")
    set(mode --update)
  endif()
  # Its report goes straight to the output, unwrapped.
  execute_process(COMMAND "${GOLDEN_TOOL}" ${mode} "${GOLDEN}" "${trace}" RESULT_VARIABLE golden_code)
  if(NOT golden_code EQUAL 0)
    message(FATAL_ERROR "the golden trace check failed (above)")
  endif()
endif()
message(STATUS "exit code ${code} as expected")
