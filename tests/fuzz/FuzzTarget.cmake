# The libFuzzer targets, one per reader of outside input, built only in a build configured for
# them (build/fuzz, which tests/fuzz/run-fuzz.sh makes with clang). Everything in that build is
# built with coverage instrumentation and the sanitizers; the targets add libFuzzer's main.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "CORVELLANTH_FUZZ needs clang: configure with CC=clang CXX=clang++")
endif()

add_custom_target(corvellanth_fuzz)
# The runner's list of targets: one line each, the name and the longest input to try.
set(CORVELLANTH_FUZZ_LIST ${CMAKE_BINARY_DIR}/fuzz/targets)
file(WRITE ${CORVELLANTH_FUZZ_LIST} "")

# corvellanth_add_fuzz_target(NAME name SOURCES file... LIBS lib... MAX_LEN bytes
#                             SEEDS file... [SEEDS_AFTER target...])
# Builds bin/<name> and its seed corpus fuzz/<name>/seeds from the files named, some of them
# made by the build (SEEDS_AFTER names the targets that make them).
function(corvellanth_add_fuzz_target)
  cmake_parse_arguments(FUZZ "" "NAME;MAX_LEN" "SOURCES;LIBS;SEEDS;SEEDS_AFTER" ${ARGN})
  add_executable(${FUZZ_NAME} ${FUZZ_SOURCES})
  target_include_directories(${FUZZ_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/fuzz)
  target_link_libraries(${FUZZ_NAME} PRIVATE ${FUZZ_LIBS})
  target_link_options(${FUZZ_NAME} PRIVATE -fsanitize=fuzzer)

  set(seeds ${CMAKE_BINARY_DIR}/fuzz/${FUZZ_NAME}/seeds)
  add_custom_target(${FUZZ_NAME}_seeds
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${seeds}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${seeds}
    COMMAND ${CMAKE_COMMAND} -E copy ${FUZZ_SEEDS} ${seeds}
    COMMENT "Seeds of ${FUZZ_NAME}"
    VERBATIM)
  if(FUZZ_SEEDS_AFTER)
    add_dependencies(${FUZZ_NAME}_seeds ${FUZZ_SEEDS_AFTER})
  endif()
  add_dependencies(corvellanth_fuzz ${FUZZ_NAME} ${FUZZ_NAME}_seeds)
  file(APPEND ${CORVELLANTH_FUZZ_LIST} "${FUZZ_NAME} ${FUZZ_MAX_LEN}\n")
endfunction()
