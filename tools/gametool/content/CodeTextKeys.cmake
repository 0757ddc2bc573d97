# Lists the text keys that the game's code asks for by their whole name, such as Language::Get("Button.Ok"), so that
# the content check can look each up in the English texts. A key that code joins from parts names no text of itself.
# Run as: cmake -DSOURCES=<folder> -DOUTPUT=<file> -P CodeTextKeys.cmake

file(GLOB_RECURSE files "${SOURCES}/*.cpp" "${SOURCES}/*.h")
list(SORT files)
set(lines "")
foreach(file IN LISTS files)
  file(READ "${file}" text)
  string(REGEX MATCHALL "Language::Get\\(\"[^\"\\\\]+\"[ \t\r\n]*[,)]" calls "${text}")
  foreach(call IN LISTS calls)
    string(REGEX REPLACE "^Language::Get\\(\"([^\"]+)\".*$" "\\1" key "${call}")
    file(RELATIVE_PATH place "${SOURCES}" "${file}")
    string(APPEND lines "{\"${key}\", \"${place}\"},\n")
  endforeach()
endforeach()
# Written only when it changes, so that the check is not rebuilt for every edit of the code.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL lines)
  file(WRITE "${OUTPUT}" "${lines}")
endif()
