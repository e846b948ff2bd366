# The layers of docs/ORGANIZATION.md, held by the build as well as by
# tools/check_includes.py: each folder's targets see an include root of their own that
# holds only their folder and the folders of lower layers, so that an upward #include
# does not compile.
#
# The roots are folders of symbolic links in the build tree. Where the host cannot make
# them (Windows without the right to), the targets see all of src/ and the check script
# alone holds the rule. The link lines are checked against the same table at the end of
# the configure step (vokabix_check_layer_links).

file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../docs/ORGANIZATION.md vx_layer_rows REGEX "^\\| `[a-z_]+/` \\|")
set(VOKABIX_LAYER_FOLDERS)
foreach(row IN LISTS vx_layer_rows)
    if(row MATCHES "^\\| `([a-z_]+)/` \\|[^|]*\\| *([0-9]+) *\\|")
        list(APPEND VOKABIX_LAYER_FOLDERS ${CMAKE_MATCH_1})
        set(VOKABIX_LAYER_OF_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
endforeach()
if(NOT VOKABIX_LAYER_FOLDERS)
    message(FATAL_ERROR "docs/ORGANIZATION.md: no layer table found")
endif()

# The windows and the top alone show the program's resources.
set(VOKABIX_FOLDERS_WITH_RESOURCES windows shell)

function(vokabix_layer_root folder out)
    if(NOT DEFINED VOKABIX_LAYER_OF_${folder})
        message(FATAL_ERROR "src/${folder}/ has no row in the layer table of docs/ORGANIZATION.md")
    endif()
    set(root ${PROJECT_BINARY_DIR}/layers/${folder})
    set(visible ${folder})
    foreach(other IN LISTS VOKABIX_LAYER_FOLDERS)
        if(VOKABIX_LAYER_OF_${other} LESS VOKABIX_LAYER_OF_${folder})
            list(APPEND visible ${other})
        endif()
    endforeach()
    if(folder IN_LIST VOKABIX_FOLDERS_WITH_RESOURCES)
        list(APPEND visible resources)
    endif()
    # Links of an earlier table that no longer belong go; links are removed, never followed.
    file(GLOB present ${root}/*)
    foreach(entry IN LISTS present)
        get_filename_component(name ${entry} NAME)
        if(IS_SYMLINK ${entry} AND NOT name IN_LIST visible)
            file(REMOVE ${entry})
        endif()
    endforeach()
    file(MAKE_DIRECTORY ${root})
    foreach(name IN LISTS visible)
        if(NOT IS_SYMLINK ${root}/${name})
            file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${root}/${name} RESULT failed SYMBOLIC)
            if(failed)
                set(${out} ${PROJECT_SOURCE_DIR}/src PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# vokabix_layer_includes(TARGET FOLDER): TARGET, of src/FOLDER/, and whatever links it
# include "FOLDER/..." and the lower layers' headers through FOLDER's root.
function(vokabix_layer_includes target folder)
    vokabix_layer_root(${folder} root)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root})
    endif()
endfunction()

# The folder under source_root that made the target, in out; empty for a target made
# elsewhere (tools, tests) or imported.
function(vx_folder_of target source_root out)
    set(${out} "" PARENT_SCOPE)
    get_target_property(imported ${target} IMPORTED)
    if(imported)
        return()
    endif()
    get_target_property(directory ${target} SOURCE_DIR)
    file(RELATIVE_PATH relative ${source_root} ${directory})
    if(relative STREQUAL "" OR relative MATCHES "^\\.\\.")
        return()
    endif()
    string(REGEX REPLACE "/.*" "" folder "${relative}")
    set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The targets made in directory and the directories below it, in out.
function(vx_targets_below directory out)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        vx_targets_below(${subdirectory} below)
        list(APPEND targets ${below})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# vokabix_check_layer_links(SOURCE_ROOT DIRECTORY): every target made in a folder
# SOURCE_ROOT/F/ (of DIRECTORY or below) links, on its own line or its interface, only
# targets of F/ and of folders of lower layers; any other link stops the configure step.
function(vokabix_check_layer_links source_root directory)
    vx_targets_below(${directory} targets)
    set(faults)
    foreach(target IN LISTS targets)
        vx_folder_of(${target} ${source_root} folder)
        if(folder STREQUAL "")
            continue()
        endif()
        if(NOT DEFINED VOKABIX_LAYER_OF_${folder})
            list(APPEND faults "${folder}/: no row in the layer table")
            continue()
        endif()
        get_target_property(own ${target} LINK_LIBRARIES)
        get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
        foreach(item IN LISTS own interface)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
            if(NOT TARGET "${item}")
                continue()  # a system library, or nothing
            endif()
            get_target_property(aliased ${item} ALIASED_TARGET)
            if(aliased)
                set(item ${aliased})
            endif()
            vx_folder_of(${item} ${source_root} theirs)
            if(theirs STREQUAL "" OR theirs STREQUAL folder)
                continue()
            endif()
            if(NOT VOKABIX_LAYER_OF_${theirs} LESS VOKABIX_LAYER_OF_${folder})
                list(APPEND faults "${target} of ${folder}/ (layer ${VOKABIX_LAYER_OF_${folder}}) links ${item} of ${theirs}/ (layer ${VOKABIX_LAYER_OF_${theirs}})")
            endif()
        endforeach()
    endforeach()
    if(faults)
        list(REMOVE_DUPLICATES faults)
        list(JOIN faults "\n  " text)
        message(FATAL_ERROR "A target links only its own folder's and lower layers' targets "
                            "(docs/ORGANIZATION.md):\n  ${text}")
    endif()
endfunction()
