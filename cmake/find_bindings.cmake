# cmake -DROOT=<repository> -DFOLDER=<folder> -DLIST=<file> -P find_bindings.cmake
# Lists the headers below the folder that use a binding macro. The list is only written when it changes.
cmake_minimum_required(VERSION 3.25)

set(macros "BINDER_(INJECT|LOAD)|BIND_(VIEWS?|OPTIONAL_VIEW|RESOURCES?|ALL_RESOURCE|RESOURCE_ASYNC)|ON_(CLICK|TOGGLE|SLIDE|DROPDOWN)")
execute_process(COMMAND env LC_ALL=C grep -rlE --include=*.h "^[^/#]*\\b(${macros})\\b" ${FOLDER}
                WORKING_DIRECTORY ${ROOT} OUTPUT_VARIABLE headers RESULT_VARIABLE status
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status MATCHES "^[01]$")
  message(FATAL_ERROR "Can't search ${FOLDER} for bindings: ${status}")
endif()

string(REPLACE "\n" ";" headers "${headers}")
list(SORT headers)
file(CONFIGURE OUTPUT ${LIST} CONTENT "set(headers @headers@)\n" @ONLY)
