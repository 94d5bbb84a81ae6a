# Turns files into C++ byte arrays at build time:
#   cmake -DOUTPUT=out.cpp -DINPUTS="a.png;b.png" -P embed_files.cmake
# Each file a/b/name.png becomes `const unsigned char name_png[]` and
# `const unsigned int name_png_size`.
if(NOT OUTPUT OR NOT INPUTS)
  message(FATAL_ERROR "embed_files.cmake needs OUTPUT and INPUTS")
endif()

set(text "// Generated from the files named below at build time; edit those, not this.\n")
foreach(input IN LISTS INPUTS)
  get_filename_component(name ${input} NAME)
  string(MAKE_C_IDENTIFIER ${name} symbol)
  file(READ ${input} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  string(APPEND text "\n// ${name}\nextern const unsigned char ${symbol}[] = {\n")
  # Sixteen bytes a line.
  set(at 0)
  while(at LESS digits)
    string(SUBSTRING "${hex}" ${at} 32 line)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," line "${line}")
    string(APPEND text "  ${line}\n")
    math(EXPR at "${at} + 32")
  endwhile()
  string(APPEND text "};\n")
  string(APPEND text "extern const unsigned int ${symbol}_size = ${size};\n")
endforeach()

file(WRITE ${OUTPUT} "${text}")
