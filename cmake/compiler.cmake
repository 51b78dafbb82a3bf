set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Warnings stop our own checks, which turn on CMAKE_COMPILE_WARNING_AS_ERROR, but never a build of a user or a packager.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow)
# A fused multiply-add rounds differently, and one seed must give one game on every machine.
add_compile_options(-ffp-contract=off)

if(FENWARROW_SANITIZE)
  set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
  add_compile_options(-O1 -g1 -fno-omit-frame-pointer ${sanitizers})
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(${sanitizers})
endif()

# Both only make the build faster. A launcher of the user's own, even none, stands; ccache stands aside where it cannot
# keep its cache, as in a packaging chroot or under a home that cannot be written.
if(NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(CCACHE ccache)
  if(CCACHE)
    set(trial ${CMAKE_BINARY_DIR}${CMAKE_FILES_DIRECTORY}/ccache_trial)
    file(WRITE ${trial}.cpp "int ccache_trial() { return 0; }\n")
    execute_process(COMMAND ${CCACHE} ${CMAKE_CXX_COMPILER} -c ${trial}.cpp -o ${trial}.o
                    RESULT_VARIABLE ccache_failed OUTPUT_QUIET ERROR_QUIET)
    if(NOT ccache_failed)
      set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
    endif()
  endif()
endif()
find_program(MOLD mold)
if(MOLD AND FENWARROW_TESTS)
  add_link_options(-fuse-ld=mold)
endif()
