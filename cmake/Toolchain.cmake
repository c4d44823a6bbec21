# The compiler and the flags that every target shares.

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  message(FATAL_ERROR "g++ 12 destroys temporaries in co_await expressions twice. Build with clang++-19, as ./dev does.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(ORVEL_TESTS "Also build the tests, the test driver and the benchmarks" ON)
option(ORVEL_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
option(ORVEL_FUZZ "Also build a fuzzer for each reader of outside input, with every source instrumented for it" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow-field -Wimplicit-fallthrough -Wno-missing-field-initializers -Werror)
# Seeded levels must come out the same on every machine, so no fused multiply-add.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold -Wl,--as-needed,--gc-sections)
# Folding identical functions whose address nobody takes leaves 0.5 MiB less code to map. The linker crashes
# folding the sanitizers' instrumented code, which is no release's anyway.
if(NOT (ORVEL_SANITIZE OR ORVEL_FUZZ))
  add_link_options(-Wl,--icf=safe)
endif()

if(NOT CMAKE_BUILD_TYPE)
  add_compile_options($<IF:$<BOOL:${ORVEL_SANITIZE}>,-O1,-O2> -gline-tables-only)
endif()

# A fuzzer is only worth its time when a fault stops it at once, so it always runs under the sanitizers.
if(ORVEL_SANITIZE OR ORVEL_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(ORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "The fuzzers need clang++-19, as ./dev uses.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Sets `variable` to every source file under the given folders.
function(orvel_sources variable)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
