# The Debian package (CPack's DEB generator): what `cmake --install` lays
# out, under /usr, with the shared libraries' packages as its dependencies
# (dpkg-shlibdeps). scripts/package-deb makes it as Debian has games (the
# program in /usr/games) in its own build folder and checks it with lintian.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME snip-and-style)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Snip & Style")
set(CPACK_PACKAGE_CONTACT "Snip & Style developers <games@snipandstyle.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "hair salon and fashion game")
# CPack puts the summary above this as the first line, and indents the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Run a hair salon: wash, dry, comb, cut and colour your guests' hair.
In the dress-up studio you dress her and take a photo; in the fashion
contest you beat your opponent through a three-stage judgement. Coins,
levels and unlocked items are saved between plays.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Debian's games section is for packages whose programs are in /usr/games.
if(SALON_INSTALL_BINDIR STREQUAL "games")
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
else()
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The font it falls back on when its own cannot be read.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)

# What Debian asks of every package besides the program: the copyright
# file and a compressed changelog in /usr/share/doc/snip-and-style.
set(SALON_DOC_DIR ${CMAKE_BINARY_DIR}/packaging/doc)
file(MAKE_DIRECTORY ${SALON_DOC_DIR})
add_custom_command(OUTPUT ${SALON_DOC_DIR}/changelog.gz
                   COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${SALON_DOC_DIR}/changelog.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog VERBATIM)
add_custom_command(OUTPUT ${SALON_DOC_DIR}/snip-and-style.6.gz
                   COMMAND gzip -9 -n -c ${CMAKE_SOURCE_DIR}/packaging/snip-and-style.6 > ${SALON_DOC_DIR}/snip-and-style.6.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/snip-and-style.6 VERBATIM)
add_custom_target(package_docs ALL DEPENDS ${SALON_DOC_DIR}/changelog.gz ${SALON_DOC_DIR}/snip-and-style.6.gz)
add_dependencies(salon package_docs)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${SALON_DOC_DIR}/changelog.gz
        DESTINATION share/doc/snip-and-style)
include(CPack)
