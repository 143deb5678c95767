# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder. Its library dependencies come from
# dpkg-shlibdeps, which reads them off the installed executable and the web engine module; the
# fonts and Qt's Russian translations are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dstutor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "dstutor")
set(CPACK_PACKAGE_CONTACT "dstutor developers <dstutor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "data structures course: theory pages and demonstrations")
# Lines of the long description stay under 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "A Russian-language teaching aid for a course on data structures."
    "A tree of topics shows theory pages; interactive windows work a bounded"
    "stack, queue and deque, and run breadth-first and depth-first search,"
    "Dijkstra's shortest paths and Kruskal's spanning tree step by step on"
    "small graphs read from text files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core, qt6-translations-l10n")

# The Debian changelog, copyright file and manual pages; the changelog and the manual pages are
# compressed as Debian wants them (maximum compression, no time stamp or name inside).
set(package_docs ${CMAKE_SOURCE_DIR}/data/package)
set(package_build ${CMAKE_BINARY_DIR}/package)
set(package_compressed)
foreach(doc changelog dstutor.1 dstutor.ru.1)
    add_custom_command(OUTPUT ${package_build}/${doc}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${package_build}
        COMMAND ${CMAKE_COMMAND} -E copy ${package_docs}/${doc} ${package_build}/${doc}
        COMMAND gzip -9nf ${package_build}/${doc}
        DEPENDS ${package_docs}/${doc}
        VERBATIM)
    list(APPEND package_compressed ${package_build}/${doc}.gz)
endforeach()
add_custom_target(package_docs ALL DEPENDS ${package_compressed})
install(FILES ${package_build}/changelog.gz ${package_docs}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${package_build}/dstutor.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The Russian manual page, which man shows in a Russian locale (man -L ru dstutor).
install(FILES ${package_build}/dstutor.ru.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1
        RENAME dstutor.1.gz)

include(CPack)
