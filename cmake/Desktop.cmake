# The game on the desktop: its icon drawn at build time, what `cmake --install` puts where, and
# the Debian package that `scripts/package` makes with CPack.
include(GNUInstallDirs)

# The icon is drawn in code by the game's own drawing; a small tool writes it as PNG files into
# the build folder (deadrise.png at 256 x 256, deadrise-48.png, deadrise-32.png).
add_executable(deadrise_icon tools/IconTool.cpp)
target_link_libraries(deadrise_icon PRIVATE game)
set(DEADRISE_ICON_SIZES 256 48 32)
set(DEADRISE_ICON_FILES ${CMAKE_BINARY_DIR}/deadrise.png ${CMAKE_BINARY_DIR}/deadrise-48.png
                        ${CMAKE_BINARY_DIR}/deadrise-32.png)
add_custom_command(OUTPUT ${DEADRISE_ICON_FILES}
  COMMAND deadrise_icon ${CMAKE_BINARY_DIR}
  DEPENDS deadrise_icon
  COMMENT "Drawing the game's icon")
add_custom_target(deadrise_icons ALL DEPENDS ${DEADRISE_ICON_FILES})

# The executable's folder below the prefix: bin/ for `cmake --install`, games/ in the Debian
# package (a game's place there).
set(DEADRISE_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "folder of the installed executable below the prefix")
# Who answers for the package: its control file, changelog and copyright name them.
set(DEADRISE_MAINTAINER "" CACHE STRING "maintainer of the Debian package, as 'Name <address>'")

# An installed game finds its assets from its executable's folder; a build that was not
# installed reads the source tree's (see AssetFolder).
file(RELATIVE_PATH DEADRISE_INSTALLED_ASSETS "/prefix/${DEADRISE_BINDIR}" "/prefix/${CMAKE_INSTALL_DATADIR}/deadrise/assets")
target_compile_definitions(app PRIVATE DEADRISE_INSTALLED_ASSETS="${DEADRISE_INSTALLED_ASSETS}")

install(TARGETS deadrise RUNTIME DESTINATION ${DEADRISE_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/deadrise/assets)
install(FILES packaging/deadrise.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ZIP_LISTS DEADRISE_ICON_SIZES DEADRISE_ICON_FILES)
  install(FILES ${size_1} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_0}x${size_0}/apps
          RENAME deadrise.png)
endforeach()

# The manual page and the package's changelog go compressed, as Debian keeps them (-n: no
# time stamp inside, so the same sources give the same package); the copyright file goes plain.
set(CPACK_PACKAGE_VERSION 0.1.0)
configure_file(packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(packaging/copyright ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
set(DEADRISE_MANUAL ${CMAKE_BINARY_DIR}/packaging/deadrise.6.gz)
set(DEADRISE_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
set(DEADRISE_GZIP sh -c "gzip -9n < \"$0\" > \"$1\"")
add_custom_command(OUTPUT ${DEADRISE_MANUAL}
  COMMAND ${DEADRISE_GZIP} ${CMAKE_SOURCE_DIR}/packaging/deadrise.6 ${DEADRISE_MANUAL}
  DEPENDS packaging/deadrise.6 VERBATIM)
add_custom_command(OUTPUT ${DEADRISE_CHANGELOG}
  COMMAND ${DEADRISE_GZIP} ${CMAKE_BINARY_DIR}/packaging/changelog ${DEADRISE_CHANGELOG}
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/changelog VERBATIM)
add_custom_target(deadrise_docs ALL DEPENDS ${DEADRISE_MANUAL} ${DEADRISE_CHANGELOG})
install(FILES ${DEADRISE_MANUAL} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DEADRISE_CHANGELOG} ${CMAKE_BINARY_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/deadrise)

# The Debian package: the run-time libraries it needs are found by dpkg-shlibdeps from what the
# executable links; the fonts are files it opens, named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deadrise)
set(CPACK_PACKAGE_VENDOR "Deadrise")
set(CPACK_PACKAGE_CONTACT "${DEADRISE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DEADRISE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game: cops hold a building against zombies")
# Lines of at most 79 characters: CPack puts a space before each, and the control file's
# lines stay within 80.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Deadrise is an idle game seen as a cross-section of a building. On each floor"
  "a cop fires on his own at the zombies walking toward him; every kill pays"
  "money and experience. Upgrade floors, buy new ones and level up, and catch the"
  "bonuses that fall down the screen; the building goes on earning while the game"
  "is closed."
  ""
  "Every so often the boss room opens: a timed siege where the player snipes"
  "zombies to keep the squad alive. Now and then a civilian runs along the"
  "street with a pack of zombies after him, and only the player's sniper can"
  "save him."
  ""
  "The game plays in a window with the mouse as the finger, or headless for"
  "scripted runs, and keeps its saved game with backups in the player's data"
  "folder.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_SOURCE_DIR}/dist)
include(CPack)

# The tests install the build into a temporary prefix and run the installed game.
target_compile_definitions(deadrise_tests PRIVATE DEADRISE_BUILD_DIR="${CMAKE_BINARY_DIR}"
                                                  DEADRISE_CMAKE_COMMAND="${CMAKE_COMMAND}")
add_dependencies(deadrise_tests deadrise_icons)
