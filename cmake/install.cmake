# What `cmake --install` lays out, and the Debian package made from it (scripts/package). Only the app and what it
# reads at run time are installed: the packer, the player and the tests stay in the build folder.

# Debian names the documentation folder after the package.
set(CMAKE_INSTALL_DOCDIR share/doc/kestrova)
include(GNUInstallDirs)

set(KESTROVA_WEBSITE "https://kestrova.example.org/" CACHE STRING
    "Where the maker's pages and the screenshots named by the software-centre data are published")
set(KESTROVA_RELEASE_DATE "2026-12-29" CACHE STRING "The date of this version, for the software-centre data")

# Debian keeps games in /usr/games; scripts/package sets this to "games".
set(KESTROVA_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Where the program is installed, below the prefix")

set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(installed_content ${CMAKE_INSTALL_DATADIR}/kestrova)

install(TARGETS kestrova RUNTIME DESTINATION ${KESTROVA_INSTALL_BINDIR} COMPONENT app)

# The packed content; the installed program looks for it beside its bin/, under share/kestrova (app/launch.h).
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/app ${PROJECT_BINARY_DIR}/content/server
                  ${PROJECT_BINARY_DIR}/content/videos
        DESTINATION ${installed_content} COMPONENT app)

install(FILES ${packaging}/kestrova.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT app)
configure_file(${packaging}/kestrova.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/org.kestrova.kestrova.metainfo.xml
               @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/org.kestrova.kestrova.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT app)

# The icon, drawn once and rendered at the sizes that menus and software centres ask for.
set(icon_sizes 16 24 32 48 64 128 256 512)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(icons)
foreach(size IN LISTS icon_sizes)
  set(icon ${PROJECT_BINARY_DIR}/packaging/icons/${size}/kestrova.png)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaging/icons/${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${packaging}/kestrova.svg
    DEPENDS ${packaging}/kestrova.svg
    COMMENT "Rendering the ${size}-pixel icon")
  list(APPEND icons ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT app)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
install(FILES ${packaging}/kestrova.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT app)

# Debian wants the manual page and the changelog compressed, the changelog and the copyright file in the package's
# documentation folder.
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
set(manual ${PROJECT_BINARY_DIR}/packaging/kestrova.6.gz)
add_custom_command(
  OUTPUT ${changelog} ${manual}
  COMMAND gzip --best --no-name --stdout ${packaging}/changelog > ${changelog}
  COMMAND gzip --best --no-name --stdout ${packaging}/kestrova.6 > ${manual}
  DEPENDS ${packaging}/changelog ${packaging}/kestrova.6
  COMMENT "Compressing the changelog and the manual page")
add_custom_target(compressed_documents ALL DEPENDS ${changelog} ${manual})
install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT app)
install(FILES ${packaging}/copyright ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT app)
# The screenshot that the software-centre data names, when scripts/package has taken one.
install(DIRECTORY ${PROJECT_BINARY_DIR}/packaging/screenshots DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT app
        OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_COMPONENTS_ALL app)
set(CPACK_DEB_COMPONENT_INSTALL OFF)
set(CPACK_PACKAGE_NAME kestrova)
set(CPACK_PACKAGE_VENDOR "The Kestrova developers")
set(CPACK_PACKAGE_CONTACT "The Kestrova developers <maintainers@kestrova.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "games for children of two to six")
set(CPACK_PACKAGE_DESCRIPTION
    "A carousel of planets, each a little world to play in: trucks to drive, a
plane to fly, recipes to cook, a submarine to steer, animals to find, letters
to trace, learning levels, pages to colour, jigsaws and cartoons. No reading is needed, nothing can be lost,
and whatever leads out of the game sits behind a gate for parents.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KESTROVA_WEBSITE})
# The libraries come from what the program links. The video, transfer, picture and sound libraries are opened on first
# use and the drivers at start-up, so they are named here: the video libraries by the major versions that the build was
# made against.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(opened_at_run_time)
foreach(library avformat swscale swresample)
  pkg_check_modules(lib${library}_version REQUIRED QUIET lib${library})
  string(REGEX MATCH "^[0-9]+" major ${lib${library}_version_VERSION})
  list(APPEND opened_at_run_time lib${library}${major})
endforeach()
list(JOIN opened_at_run_time ", " opened_at_run_time)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${opened_at_run_time}, libcurl4, libsdl2-image-2.0-0, libopenal1, libegl-mesa0, libgl1-mesa-dri, ca-certificates")
include(CPack)
