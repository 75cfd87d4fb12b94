# Keeps a layer from using another one's headers. Every folder's headers are
# reachable from every target through the project root, so the build checks it:
#
#   forbid_includes(<target> <prefix>)
#
# makes building <target> stop when a .h or .cpp file of the current source
# folder includes a header whose path starts with <prefix>, such as model/,
# from the project root or relative to the folder ("../model/...").
# Run as a script (cmake -DFOLDER=... -DPREFIX=... -P this file), it checks
# one folder.

if(CMAKE_SCRIPT_MODE_FILE)
  file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<](\\.\\./)*${PREFIX}")
    if(includes)
      message(FATAL_ERROR "${file}: ${includes}\n${FOLDER} must not include ${PREFIX}")
    endif()
  endforeach()
  return()
endif()

set(FORBID_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(forbid_includes target prefix)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  string(MAKE_C_IDENTIFIER "${target}_includes_no_${prefix}" check)
  add_custom_command(OUTPUT ${check}.stamp
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${CMAKE_CURRENT_SOURCE_DIR} -DPREFIX=${prefix} -P ${FORBID_INCLUDES_SCRIPT}
    COMMAND ${CMAKE_COMMAND} -E touch ${check}.stamp
    DEPENDS ${files} ${FORBID_INCLUDES_SCRIPT}
    VERBATIM)
  add_custom_target(${check} DEPENDS ${check}.stamp)
  add_dependencies(${target} ${check})
endfunction()
