# Compiler, linker and ccache settings, shared by every target.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
  message(FATAL_ERROR "Kestrova needs Clang 16 or later: GCC 12 miscompiles its coroutines. Use ./run, or a preset.")
endif()

set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Flags that the precompiled header has to agree on. Without fused multiply-adds a run repeats on every machine.
set(KESTROVA_CODE_FLAGS -std=c++20 -pthread -ffp-contract=off -gline-tables-only -DGLM_FORCE_CTOR_INIT -DFMT_SHARED)
if(KESTROVA_SANITIZE OR KESTROVA_FUZZ)
  set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
  list(APPEND KESTROVA_CODE_FLAGS -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${sanitizers})
  add_link_options(${sanitizers})
else()
  list(APPEND KESTROVA_CODE_FLAGS -O2)
endif()

add_compile_options(${KESTROVA_CODE_FLAGS} -Wall -Wextra -Werror -Wno-missing-field-initializers -fdebug-compilation-dir=.)
add_link_options(-pthread -fuse-ld=mold -Wl,--as-needed)

# Paths below the checkout are hashed as relative ones, so that every checkout hits the same cache entries.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
