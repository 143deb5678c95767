# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder of the chain includes a header of a folder at its own level or above it, or
# when a core library (a *_core library, or the plain text library) includes anything but headers
# of core libraries and of the standard library.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)
#
# The chain from the bottom; folders in one entry (separated by commas) stand side by side and
# may not include each other. A new folder of windows takes its place here.
set(chain text ui graph "algorithms,linear" "lab,editor,pages" app)

# A header belongs to the library that compiles the source of the same name. A header without a
# source of its own belongs to its folder's windows library, unless it is named here as a core's.
set(core_headers
    algorithms/TraceAlgorithm.h
    algorithms/TraversalStep.h
    algorithms/TVertexQueue.h
    algorithms/TVertexStack.h
    algorithms/Visited.h
    graph/GraphRun.h
    graph/TGraphData.h
    graph/WeightRule.h
    lab/XmlText.h)

set(level 0)
set(folders "")
foreach(entry IN LISTS chain)
    string(REPLACE "," ";" members "${entry}")
    foreach(folder IN LISTS members)
        set(level_${folder} ${level})
        list(APPEND folders ${folder})
    endforeach()
    math(EXPR level "${level} + 1")
endforeach()

set(faults "")
foreach(folder IN LISTS folders)
    file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
    foreach(source IN LISTS sources)
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[^\"/]+/")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"/]+)/.*" "\\1" target "${line}")
            if(target STREQUAL folder)
                continue()
            endif()
            file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
            if(NOT DEFINED level_${target})
                if(IS_DIRECTORY "${SOURCE_DIR}/${target}")
                    list(APPEND faults "${shown} includes ${target}/, which is not in the chain")
                endif()
            elseif(NOT level_${target} LESS level_${folder})
                list(APPEND faults "${shown} includes ${target}/, which is not below ${folder}/")
            endif()
        endforeach()
    endforeach()
endforeach()

# Which library each source and header belongs to, read from the folders' add_library lists.
set(core_files "")
foreach(header IN LISTS core_headers)
    if(EXISTS "${SOURCE_DIR}/${header}")
        list(APPEND core_files "${header}")
    endif()
endforeach()
foreach(folder IN LISTS folders)
    if(NOT EXISTS "${SOURCE_DIR}/${folder}/CMakeLists.txt")
        continue()
    endif()
    file(READ "${SOURCE_DIR}/${folder}/CMakeLists.txt" lists)
    string(REGEX REPLACE "#[^\n]*" "" lists "${lists}")
    string(REGEX MATCHALL "add_library\\([^)]*\\)" libraries "${lists}")
    foreach(library IN LISTS libraries)
        string(REGEX REPLACE "^add_library\\(|\\)$" "" library "${library}")
        string(REGEX REPLACE "[ \t\r\n]+" ";" words "${library}")
        list(POP_FRONT words name)
        list(REMOVE_ITEM words STATIC SHARED MODULE OBJECT INTERFACE "")
        foreach(word IN LISTS words)
            if(NOT word MATCHES "\\.cpp$")
                continue()
            endif()
            string(REGEX REPLACE "\\.cpp$" ".h" header "${word}")
            foreach(file "${folder}/${word}" "${folder}/${header}")
                if(EXISTS "${SOURCE_DIR}/${file}")
                    set(owner_${file} ${name})
                    if(name MATCHES "_core$" OR name STREQUAL "text")
                        list(APPEND core_files "${file}")
                        set(library_of_${file} ${name})
                    endif()
                endif()
            endforeach()
        endforeach()
    endforeach()
endforeach()

# A core is plain C++: it includes headers of cores and of the standard library, never of Qt or
# of a windows library.
foreach(file IN LISTS core_files)
    set(shown "${file}")
    if(DEFINED library_of_${file})
        string(APPEND shown " (${library_of_${file}})")
    endif()
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]+[\"<]")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+[\"<]([^\">]+)[\">].*" "\\1" target "${line}")
        if(line MATCHES "<Q")
            list(APPEND faults "${shown} includes <${target}>: a core is plain C++, without Qt")
        elseif(line MATCHES "\"" AND EXISTS "${SOURCE_DIR}/${target}")
            list(FIND core_files "${target}" index)
            if(index LESS 0)
                if(DEFINED owner_${target})
                    set(owner "${owner_${target}}")
                else()
                    string(CONCAT owner "no core library (it has no source of its own and is not "
                                 "named a core's header in tests/layering/CheckLayering.cmake)")
                endif()
                list(APPEND faults "${shown} includes ${target}, which belongs to ${owner}")
            endif()
        endif()
    endforeach()
endforeach()

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the chain of libraries:\n  ${text}")
endif()
