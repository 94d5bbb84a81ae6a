# One static library per folder, built from every .cpp in it, so a new source
# file needs no edit here. Headers are included as "folder/name.h".
# A folder with no sources yet becomes an interface library.
include(${CMAKE_CURRENT_LIST_DIR}/library_map.cmake)

function(ruvane_module name)
  cmake_parse_arguments(M "" "" "LINKS;EXCLUDE" ${ARGN})
  ruvane_record_module(${name} ${M_LINKS})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(skip IN LISTS M_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${skip})
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_LINKS})
  endif()
endfunction()
