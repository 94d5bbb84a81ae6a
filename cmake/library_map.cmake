# The arrows between the project's own libraries, taken from their LINKS. The map
# is written to the build folder when CMake configures, a test checks it against
# docs/architecture.md (so the map there cannot drift), and a loop between
# libraries stops the configuration.

# Remembers a library and what it links, for the map.
function(ruvane_record_module name)
  set_property(GLOBAL APPEND PROPERTY RUVANE_MODULES ${name})
  set_property(GLOBAL PROPERTY RUVANE_LINKS_${name} "${ARGN}")
endfunction()

# The project's own libraries that name links, in the order they are listed.
function(ruvane_own_links name out)
  get_property(modules GLOBAL PROPERTY RUVANE_MODULES)
  get_property(links GLOBAL PROPERTY RUVANE_LINKS_${name})
  set(own "")
  foreach(link IN LISTS links)
    if(link IN_LIST modules)
      list(APPEND own ${link})
    endif()
  endforeach()
  set(${out} "${own}" PARENT_SCOPE)
endfunction()

# Depth-first walk from name; path holds the libraries on the way down.
function(ruvane_check_no_loop name path)
  if(name IN_LIST path)
    list(APPEND path ${name})
    list(JOIN path " -> " loop)
    message(FATAL_ERROR "Libraries link in a loop: ${loop}")
  endif()
  list(APPEND path ${name})
  ruvane_own_links(${name} own)
  foreach(link IN LISTS own)
    ruvane_check_no_loop(${link} "${path}")
  endforeach()
endfunction()

# Writes one line per library, "- `name` → `a`, `b`", lowest libraries first.
function(ruvane_write_library_map output)
  get_property(modules GLOBAL PROPERTY RUVANE_MODULES)
  set(text "")
  foreach(module IN LISTS modules)
    ruvane_check_no_loop(${module} "")
    ruvane_own_links(${module} own)
    if(own)
      list(TRANSFORM own PREPEND "`")
      list(TRANSFORM own APPEND "`")
      list(JOIN own ", " arrows)
      string(APPEND text "- `${module}` → ${arrows}\n")
    else()
      string(APPEND text "- `${module}`\n")
    endif()
  endforeach()
  file(WRITE ${output} "${text}")
endfunction()
