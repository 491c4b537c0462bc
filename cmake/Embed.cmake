# vorlane_embed(<target> <file> <symbol>...)
#
# Adds one read-only copy of a generated file to the target. Each symbol names its bytes, and <symbol>_len their count
# (32 bits). The assembler includes the file as it is; compiled as an array, the colour tables would take minutes.
function(vorlane_embed target file)
    set(starts "")
    set(lengths "")
    foreach(symbol IN LISTS ARGN)
        string(APPEND starts ".globl ${symbol}; .hidden ${symbol}; ${symbol}:\n")
        string(APPEND lengths ".globl ${symbol}_len; .hidden ${symbol}_len; ${symbol}_len:\n")
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${file}.cpp)
    set(data ${CMAKE_CURRENT_BINARY_DIR}/${file})
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
asm(R"(
.pushsection .rodata
.balign 64
@starts@1: .incbin "@data@"
2: .balign 4
@lengths@.long 2b - 1b
.popsection
)");
]])
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${data})
    target_sources(${target} PRIVATE ${source})
endfunction()
