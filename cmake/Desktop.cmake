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

# An installed game finds its assets from its executable's folder; a build that was not
# installed reads the source tree's (see AssetFolder).
file(RELATIVE_PATH DEADRISE_INSTALLED_ASSETS "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${CMAKE_INSTALL_DATADIR}/deadrise/assets")
target_compile_definitions(app PRIVATE DEADRISE_INSTALLED_ASSETS="${DEADRISE_INSTALLED_ASSETS}")

install(TARGETS deadrise RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/deadrise/assets)
install(FILES packaging/deadrise.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ZIP_LISTS DEADRISE_ICON_SIZES DEADRISE_ICON_FILES)
  install(FILES ${size_1} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size_0}x${size_0}/apps
          RENAME deadrise.png)
endforeach()

# The Debian package: the run-time libraries it needs are found by dpkg-shlibdeps from what the
# executable links; the fonts are files it opens, named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deadrise)
set(CPACK_PACKAGE_VERSION 0.1.0)
set(CPACK_PACKAGE_VENDOR "Deadrise")
set(CPACK_PACKAGE_CONTACT "Deadrise developers <deadrise@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle game: cops hold a building against zombies")
set(CPACK_PACKAGE_DESCRIPTION "Deadrise is an idle game seen as a cross-section of a building. On each floor a cop fires on his own at the zombies walking toward him; every kill pays money and experience. Upgrade floors, buy new ones and level up; the building goes on earning while the game is closed.")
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
