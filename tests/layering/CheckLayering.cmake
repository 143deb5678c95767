# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a folder of the chain includes a header of a folder at its own level or above it.
# Run as: cmake -DSOURCE_DIR=<tree> -P CheckLayering.cmake
#
# The chain from the bottom; folders in one entry (separated by commas) stand side by side and
# may not include each other. A new folder of windows takes its place here.
set(chain text ui graph "algorithms,linear" "lab,editor,pages" app)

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

if(faults)
    list(JOIN faults "\n  " text)
    message(FATAL_ERROR "Includes against the chain of libraries:\n  ${text}")
endif()
