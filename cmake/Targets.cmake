# SPDX-License-Identifier: GPL-3.0-or-later
# Include folders and warnings, target by target.

option(DSTUTOR_WERROR "Treat compiler warnings as errors (CI builds so)" OFF)

# Sources include headers by their folder ("ui/TForm.h"). Each folder of the tree has an include
# root of its own in the build tree that holds only a link to that folder, so that a target sees the
# folders of the libraries it links and no others: including a header of a library that is not
# linked fails to compile instead of hiding the missing link.
#   dstutor_include_folder(TARGET PUBLIC|PRIVATE|INTERFACE FOLDER...)
function(dstutor_include_folder target scope)
    foreach(folder IN LISTS ARGN)
        set(root ${CMAKE_BINARY_DIR}/include-roots/${folder})
        # Made again when the source tree has moved since the link was made.
        set(linked "")
        if(IS_SYMLINK ${root}/${folder})
            file(READ_SYMLINK ${root}/${folder} linked)
        endif()
        if(NOT linked STREQUAL "${CMAKE_SOURCE_DIR}/${folder}")
            file(REMOVE ${root}/${folder})
            file(MAKE_DIRECTORY ${root})
            file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
        endif()
        target_include_directories(${target} ${scope} ${root})
    endforeach()
endfunction()

# The project's warnings on the given targets' own sources; with DSTUTOR_WERROR they fail the build.
function(dstutor_warnings)
    set(options -Wall -Wextra)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        # g++ 12 reports std::string concatenation and aggregate tables of strings falsely
        # (GCC bugs 105329 and 105651); the code is sound and later compilers are silent.
        list(APPEND options -Wno-restrict -Wno-maybe-uninitialized)
    endif()
    if(DSTUTOR_WERROR)
        list(APPEND options -Werror)
    endif()
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE ${options})
    endforeach()
endfunction()
