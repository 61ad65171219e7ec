# Weaves the headers below the current folder that declare bindings, and compiles the result into the target.
function(marvolune_weave target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(search_folders src ${folder})
  list(REMOVE_DUPLICATES search_folders)

  # The build files depend on the list, so every build first brings it up to date, and is configured again only when
  # a header has gained its first binding or lost its last.
  set(list ${PROJECT_BINARY_DIR}/woven/${target}.cmake)
  set(find ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR} -DFOLDER=${folder} -DLIST=${list}
           -P ${PROJECT_SOURCE_DIR}/cmake/find_bindings.cmake)
  execute_process(COMMAND ${find} COMMAND_ERROR_IS_FATAL ANY)
  add_custom_target(${target}-find-bindings COMMAND ${find} BYPRODUCTS ${list} COMMENT "Finding bindings in ${folder}"
                    VERBATIM)
  include(${list})

  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" "" stem ${header})
    set(woven ${PROJECT_BINARY_DIR}/woven/${stem}.woven)
    set(inputs ${PROJECT_SOURCE_DIR}/${header})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${stem}.cpp)
      list(APPEND inputs ${PROJECT_SOURCE_DIR}/${stem}.cpp)
    endif()
    add_custom_command(OUTPUT ${woven}.cpp
                       COMMAND marvolune-weave ${target} ${PROJECT_SOURCE_DIR} ${header} ${woven}.cpp ${search_folders}
                       DEPENDS marvolune-weave ${inputs} DEPFILE ${woven}.d COMMENT "Weaving ${header}" VERBATIM)
    target_sources(${target} PRIVATE ${woven}.cpp)
  endforeach()
endfunction()
