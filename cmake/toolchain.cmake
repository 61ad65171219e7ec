option(MARVOLUNE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MARVOLUNE_SHARED_GAME "Link the game's libraries as shared ones, loaded by every program instead of copied into each"
       OFF)
option(MARVOLUNE_ORDER_CODE "Link the game's program with its functions in the order that they first run" ON)
option(MARVOLUNE_FUZZ "Instrument everything for coverage-guided fuzzing (clang only), and build the fuzz targets" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

# Contraction is off so that float formulas give the same result on every processor.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports these falsely from inside the standard library once it optimises.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                      -Wno-stringop-overread)
endif()
add_compile_definitions(_GLIBCXX_ASSERTIONS)
add_link_options(-fuse-ld=mold)
# The compiler's code for what seldom runs (error paths, the far side of unlikely branches) and for start-up is laid
# apart from the rest: the code that runs is then packed in fewer pages, and fewer of the program's pages are resident.
add_link_options(-Wl,-z,keep-text-section-prefix)
# The shipping build gives every function and variable a section of its own, so that the linker drops those that
# nothing calls or reads: less code on disk, and the code that runs lies closer together, so fewer of its pages are read
# in (0.4 MB fewer at the menu). The sanitized builds, which ship to nobody, keep everything.
if(NOT MARVOLUNE_SANITIZE)
  add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
  add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections>)
endif()
# Thin archives: a library lists its objects instead of holding a second copy of them, which in the sanitized build is
# most of a gigabyte, and is written in a moment. Both ar and llvm-ar make them; mold reads them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

if(MARVOLUNE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  # The sanitizers' checks carry a pointer each, and a position-independent program relocates every one at load:
  # linked at a fixed address, each of the dozen programs is 150 MB smaller on disk and starts sooner.
  add_link_options(-fsanitize=address,undefined $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
endif()

# The game's libraries: `platform`, `engine`, `game` and the driver. Built with the sanitizers, each program that links
# them statically carries a copy of several hundred megabytes; shared, they are on disk once.
set(MARVOLUNE_GAME_LIBRARY STATIC)
if(MARVOLUNE_SHARED_GAME)
  set(MARVOLUNE_GAME_LIBRARY SHARED)
endif()

if(MARVOLUNE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "Fuzzing needs clang and its libFuzzer (the fuzz preset)")
  endif()
  # Coverage feedback everywhere; only the fuzz targets link the fuzzer's own main.
  # clang warns of these where g++ doesn't: tags that differ between declarations, and unused constants.
  add_compile_options(-fsanitize=fuzzer-no-link -gline-tables-only -Wno-mismatched-tags -Wno-unused-const-variable)
endif()

# These settings let ccache cope with the precompiled header and share its results between checkouts.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
