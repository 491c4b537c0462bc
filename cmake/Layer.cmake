# vorlane_add_layer(<folder> [PUBLIC <library>...] [PRIVATE <library>...])
#
# Makes the library vorlane_<folder> from the sources below that folder. Its include path holds a link to this one
# folder instead of all of src/, so including a header of a layer that is not among the libraries does not compile.
function(vorlane_add_layer folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
    string(MAKE_C_IDENTIFIER vorlane_${folder} target)

    set(include_root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${include_root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${include_root})
        target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${include_root})
        target_link_libraries(${target} INTERFACE ${arg_PUBLIC})
    endif()
endfunction()
