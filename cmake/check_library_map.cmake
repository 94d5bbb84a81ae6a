# Compares the generated library map (MAP) with the one in docs/architecture.md
# (DOC), between its two marker lines; with -DUPDATE=1 rewrites the doc instead.
#   cmake -DMAP=build/library_map.md -DDOC=docs/architecture.md [-DUPDATE=1] -P cmake/check_library_map.cmake
set(begin_marker "<!-- library map: generated from CMake, see cmake/library_map.cmake -->")
set(end_marker "<!-- end of library map -->")

file(READ ${MAP} generated)
file(READ ${DOC} doc)
string(FIND "${doc}" "${begin_marker}\n" begin)
string(FIND "${doc}" "${end_marker}" end)
if(begin EQUAL -1 OR end EQUAL -1 OR end LESS begin)
  message(FATAL_ERROR "${DOC} has no library map between \"${begin_marker}\" and \"${end_marker}\".")
endif()
string(LENGTH "${begin_marker}\n" marker_length)
math(EXPR first "${begin} + ${marker_length}")
math(EXPR length "${end} - ${first}")
string(SUBSTRING "${doc}" ${first} ${length} documented)

if(documented STREQUAL generated)
  return()
endif()
if(UPDATE)
  string(SUBSTRING "${doc}" 0 ${first} head)
  string(SUBSTRING "${doc}" ${end} -1 tail)
  file(WRITE ${DOC} "${head}${generated}${tail}")
  message(STATUS "Updated the library map in ${DOC}.")
  return()
endif()
message(FATAL_ERROR "The library map in ${DOC} differs from the libraries' LINKS:\n"
                    "documented:\n${documented}\ngenerated (${MAP}):\n${generated}\n"
                    "Update it with: scripts/library-map")
