# Joins SOURCES into OUTPUT. The #line marks make the compiler's log name each shader's own file and line.
set(library "")
foreach(source IN LISTS SOURCES)
    file(RELATIVE_PATH name ${ROOT} ${source})
    file(READ ${source} text)
    string(APPEND library "#line 1 \"${name}\"\n${text}\n")
endforeach()
file(WRITE ${OUTPUT} "${library}")
