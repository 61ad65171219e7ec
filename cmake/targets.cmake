# Collects every source file below the given folders, so that a new file needs no edit of the build.
function(marvolune_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Keeps a target fast in the debug builds too: for code that runs per pixel, per sample or per object.
function(marvolune_always_optimise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
endfunction()

# The precompiled header holds outside headers only, so that no edit of ours rebuilds everything.
function(marvolune_precompile target)
  target_precompile_headers(${target} PRIVATE <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map>
                            <memory> <optional> <span> <string> <unordered_map> <variant> <vector> <fmt/format.h>
                            <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# Writes the files as `{"name", "text"},` entries into a file that the target can include.
function(marvolune_embed_texts target output pattern)
  file(GLOB files CONFIGURE_DEPENDS ${pattern})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${files})
  foreach(file IN LISTS files)
    cmake_path(GET file STEM name)
    file(READ ${file} text)
    string(APPEND entries "{\"${name}\", R\"text(${text})text\"},\n")
  endforeach()
  file(CONFIGURE OUTPUT embedded/${output} CONTENT "@entries@" @ONLY)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/embedded)
endfunction()

# Lays the shipping program's functions out in the order that a launch, the menu and a run first call them
# (cmake/code_order.txt, written by cmake/order_code.py): the code that runs then lies together in a few pages, where
# spread through the program it had most of its pages read in. Only the release build, and not under the sanitizers;
# the other programs keep the quicker linker.
function(marvolune_order_code target)
  if(NOT MARVOLUNE_ORDER_CODE OR MARVOLUNE_SANITIZE)
    return()
  endif()
  set(order ${PROJECT_SOURCE_DIR}/cmake/code_order.txt)
  target_link_options(${target} PRIVATE $<$<CONFIG:Release>:-fuse-ld=lld -Wl,--symbol-ordering-file=${order}
                      -Wl,--no-warn-symbol-ordering>)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()
