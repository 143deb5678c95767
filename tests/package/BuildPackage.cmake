# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder and unpacks it, as a test fixture:
#   cmake -DBUILD_DIR=... -DOUT_DIR=... -P BuildPackage.cmake
# OUT_DIR receives dstutor.deb and root/, the unpacked tree. Without dpkg-shlibdeps no package can
# be made; the fixture then leaves a note that the package tests read to skip.
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_SHLIBDEPS OR NOT DPKG_DEB)
    file(WRITE ${OUT_DIR}/missing-tool "dpkg-shlibdeps and dpkg-deb (Debian packages dpkg-dev, dpkg)")
    message(STATUS "dpkg-shlibdeps or dpkg-deb missing: no package is built")
    return()
endif()
execute_process(
    COMMAND cpack -G DEB -B ${OUT_DIR}/cpack --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${OUT_DIR}/cpack/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages, one expected:\n${output}")
endif()
file(RENAME ${packages} ${OUT_DIR}/dstutor.deb)
file(REMOVE_RECURSE ${OUT_DIR}/cpack)
execute_process(COMMAND ${DPKG_DEB} -x ${OUT_DIR}/dstutor.deb ${OUT_DIR}/root RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "dpkg-deb -x failed")
endif()
