# The Debian package: `cpack -G DEB` in the build folder. Its library dependencies come from
# dpkg-shlibdeps, which reads them off the installed executable and the web engine module; the
# fonts and Qt's Russian translations are loaded at run time, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dstutor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "dstutor")
set(CPACK_PACKAGE_CONTACT "dstutor developers <dstutor@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "data structures course: theory pages and demonstrations")
set(CPACK_PACKAGE_DESCRIPTION "A Russian-language teaching aid for a course on data structures. \
A tree of topics shows theory pages; interactive windows work a bounded stack, queue and deque, \
and run breadth-first and depth-first search, Dijkstra's shortest paths and Kruskal's spanning \
tree step by step on small graphs read from text files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2 | fonts-dejavu-core, qt6-translations-l10n")

include(CPack)
