# The application icon's bitmaps, drawn at build time from the one drawing so they never
# drift apart. The icon theme gets them installed (packaging/CMakeLists.txt) and the client
# has them compiled in (client/widgets), so its windows show the icon from any folder.
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
  message(FATAL_ERROR "rsvg-convert (Debian package librsvg2-bin) is missing: it draws the application "
                      "icon the client shows. Run scripts/deps build.")
endif()

set(RUVANE_APP_ID net.gloamreach.Ruvane)
set(RUVANE_ICON_SVG ${PROJECT_SOURCE_DIR}/packaging/${RUVANE_APP_ID}.svg)
# Sizes the desktop's icon theme looks for first; client/widgets/app_icon.cpp names the same.
set(RUVANE_ICON_SIZES 16 22 24 32 48 64 128 256)
set(RUVANE_ICON_PNGS "")
foreach(size IN LISTS RUVANE_ICON_SIZES)
  set(png ${PROJECT_BINARY_DIR}/icons/app_icon_${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${RUVANE_ICON_SVG}
    DEPENDS ${RUVANE_ICON_SVG}
    COMMENT "Drawing the ${size}x${size} application icon")
  list(APPEND RUVANE_ICON_PNGS ${png})
endforeach()
add_custom_target(ruvane_icons ALL DEPENDS ${RUVANE_ICON_PNGS})
