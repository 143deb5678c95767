# SPDX-License-Identifier: GPL-3.0-or-later
# The layering check against a small tree with planted faults: it reports each of them, naming the
# file, and nothing that the tree does right (a core including a core, a window including a core
# or a window, a window including Qt).
# Run as: cmake -DCHECK=<CheckLayering.cmake> -DFIXTURE=<tree> -P CheckFixture.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${FIXTURE} -P ${CHECK}
    RESULT_VARIABLE result ERROR_VARIABLE report OUTPUT_QUIET)
if(result EQUAL 0)
    message(FATAL_ERROR "The check passed a tree with faults")
endif()
set(expected
    "ui/Order.cpp (ui_core) includes ui/Canvas.h, which belongs to ui"
    "lab/Drawing.cpp (lab_core) includes <QString>: a core is plain C++, without Qt"
    "lab/Drawing.h (lab_core) includes ui/Colour.h, which belongs to no core library")
foreach(fault IN LISTS expected)
    string(FIND "${report}" "${fault}" at)
    if(at LESS 0)
        message(FATAL_ERROR "The check did not report: ${fault}\nIt reported:\n${report}")
    endif()
endforeach()
string(REGEX MATCHALL "\n    [a-z]+/[A-Za-z]+\\.(h|cpp) " reported "${report}")
list(LENGTH reported count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
    message(FATAL_ERROR "The check reported ${count} faults, not ${wanted}:\n${report}")
endif()
