# The sources under data/ are baked into assets/ beside the programs. Every baking step adds itself to `assets`.
set(DATA_DIR ${PROJECT_SOURCE_DIR}/data)
set(ASSET_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -DASSET_DIR=${ASSET_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/WriteManifest.cmake
    COMMENT "Listing the assets")

# foilhouse_bake(NAME COMMAND tool args... DEPENDS files-or-targets...)
# Runs the command whenever one of its inputs changes.
function(foilhouse_bake name)
    cmake_parse_arguments(PARSE_ARGV 1 BAKE "" "" "COMMAND;DEPENDS")
    set(stamp ${PROJECT_BINARY_DIR}/baked/${name})
    # A tool of this build is named by its target; it must be built first, and may be run through FOILHOUSE_RUN_TOOL.
    list(GET BAKE_COMMAND 0 program)
    if(TARGET ${program})
        list(REMOVE_AT BAKE_COMMAND 0)
        list(PREPEND BAKE_COMMAND $<TARGET_FILE:${program}>)
        list(APPEND BAKE_DEPENDS ${program})
    endif()
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSET_DIR} ${PROJECT_BINARY_DIR}/baked
        COMMAND ${FOILHOUSE_RUN_TOOL} ${BAKE_COMMAND}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${BAKE_DEPENDS} COMMENT "Baking ${name}" VERBATIM)
    add_custom_target(bake-${name} DEPENDS ${stamp})
    add_dependencies(assets bake-${name})
endfunction()

# Ships a folder of data/ as it is.
function(foilhouse_ship folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${DATA_DIR}/${folder}/*)
    if(files)
        foilhouse_bake(${folder} DEPENDS ${files}
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${DATA_DIR}/${folder} ${ASSET_DIR}/${folder})
    endif()
endfunction()

foilhouse_ship(tables)

find_program(MSGFMT msgfmt REQUIRED)
file(MAKE_DIRECTORY ${ASSET_DIR}/translations)
file(GLOB catalogues CONFIGURE_DEPENDS ${DATA_DIR}/translations/*.po)
foreach(catalogue ${catalogues})
    cmake_path(GET catalogue STEM code)
    foilhouse_bake(translation-${code} DEPENDS ${catalogue}
        COMMAND ${MSGFMT} --output-file=${ASSET_DIR}/translations/${code}.mo ${catalogue})
endforeach()
