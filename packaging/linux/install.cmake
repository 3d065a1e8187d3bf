# Installing the game as Debian's games are laid out, and packing it as a .deb:
#   games/lcq                                        the program
#   share/games/luminous-card-quest/{DATA,SE,LANG,VERSION,icon.png} the pictures, sounds, translations
#                                                    and window icon, read-only
#   share/applications/, share/icons/hicolor/, share/metainfo/, share/man/man6/
# The game reads its pictures, sounds and translations from there and keeps each player's own files
# (saves, settings, screenshots, recordings) in the player's folder (src/app/main.cpp).
include(GNUInstallDirs)

set(LCQ_APP_ID org.luminouscardquest.LuminousCardQuest)
set(LCQ_PACKAGE_NAME luminous-card-quest)
# The program finds its data at ../share/games/luminous-card-quest beside itself (game_folder.cpp).
set(LCQ_INSTALL_GAMESDIR games)
set(LCQ_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/games/${LCQ_PACKAGE_NAME})
set(LCQ_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging/linux)
set(LCQ_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# The desktop icon at every size, drawn by the art generator.
set(LCQ_ICON_DIR ${LCQ_PACKAGING_OUT}/icons)
add_custom_command(OUTPUT ${LCQ_ICON_DIR}/.icons
  COMMAND lcq-assetgen --icons ${LCQ_ICON_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${LCQ_ICON_DIR}/.icons
  DEPENDS lcq-assetgen
  COMMENT "Drawing the desktop icon")

# The metainfo and the manual page carry the version; the manual page is installed compressed.
configure_file(${LCQ_PACKAGING_DIR}/${LCQ_APP_ID}.metainfo.xml.in ${LCQ_PACKAGING_OUT}/${LCQ_APP_ID}.metainfo.xml @ONLY)
configure_file(${LCQ_PACKAGING_DIR}/lcq.6.in ${LCQ_PACKAGING_OUT}/lcq.6 @ONLY)
add_custom_command(OUTPUT ${LCQ_PACKAGING_OUT}/lcq.6.gz
  COMMAND gzip -9nc ${LCQ_PACKAGING_OUT}/lcq.6 > ${LCQ_PACKAGING_OUT}/lcq.6.gz
  DEPENDS ${LCQ_PACKAGING_OUT}/lcq.6
  COMMENT "Compressing the manual page")
# Built with everything except in the sanitizer build, which is never installed.
if(LCQ_SANITIZE)
  add_custom_target(desktop_files DEPENDS ${LCQ_ICON_DIR}/.icons ${LCQ_PACKAGING_OUT}/lcq.6.gz)
else()
  add_custom_target(desktop_files ALL DEPENDS ${LCQ_ICON_DIR}/.icons ${LCQ_PACKAGING_OUT}/lcq.6.gz)
endif()

install(TARGETS lcq RUNTIME DESTINATION ${LCQ_INSTALL_GAMESDIR})
install(DIRECTORY ${LCQ_GAME_DIR}/DATA ${LCQ_GAME_DIR}/SE ${LCQ_GAME_DIR}/LANG DESTINATION ${LCQ_INSTALL_GAMEDATADIR})
install(FILES ${LCQ_GAME_DIR}/VERSION ${LCQ_GAME_DIR}/icon.png DESTINATION ${LCQ_INSTALL_GAMEDATADIR})
install(FILES ${LCQ_PACKAGING_DIR}/${LCQ_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${LCQ_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${LCQ_PACKAGING_OUT}/${LCQ_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${LCQ_PACKAGING_OUT}/lcq.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${LCQ_PACKAGING_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${LCQ_PACKAGE_NAME})

# The Debian package: ./package deb, or cpack --config build/CPackConfig.cmake (CPack needs dpkg-dev).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${LCQ_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Luminous Card Quest developers")
set(CPACK_PACKAGE_CONTACT "The Luminous Card Quest developers <lcq@luminouscardquest.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "collectible card battle game in a card shop (Japanese, trial edition)")
# The long description: CPack indents each line and turns the empty line into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Luminous Card Quest (ルミナスカードＱＵＥＳＴ体験版) is a single-player collectible
card battle game with Japanese texts, played with the mouse in a 768x480
window. Register as a member of a card shop, draw cards from the capsule
machine, buy special packs, build up to eight decks and duel the computer in
practice matches and tournaments; after each battle you are rated S to D.

The program is /usr/games/lcq; each player's game folder and save files live
under ~/.local/share/luminous-card-quest/.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The font every text of the game is drawn in; dpkg-shlibdeps adds the libraries the program links
# (package_depends.cmake.in).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
file(GENERATE OUTPUT ${LCQ_PACKAGING_OUT}/package_depends.cmake INPUT ${LCQ_PACKAGING_DIR}/package_depends.cmake.in)
set(CPACK_PROJECT_CONFIG_FILE ${LCQ_PACKAGING_OUT}/package_depends.cmake)
# zstd packs the 90 MB of pictures and sounds several times faster than xz, for a slightly larger
# package; Debian 12's dpkg reads it.
set(CPACK_DEBIAN_COMPRESSION_TYPE zstd)
include(CPack)

# The check of the package (packaging/linux/check_package.sh) in the normal build's tests. Not under
# the sanitizers: it packs the build it runs in, and the sanitizer build is not a game to ship.
if(NOT LCQ_SANITIZE AND TARGET lcq-replay)
  add_test(NAME package.deb
    COMMAND ${LCQ_PACKAGING_DIR}/check_package.sh ${CMAKE_BINARY_DIR} $<TARGET_FILE:lcq-replay>)
  set_tests_properties(package.deb PROPERTIES TIMEOUT 900 LABELS package)
endif()
