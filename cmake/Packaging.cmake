# Install and packaging. `cmake --install` puts the two programs, the program folder they read
# and what a desktop needs to list the program (desktop entry, icon, AppStream metainfo) in
# the usual folders under the prefix; `cpack -G DEB` in the build folder makes a Debian package
# of the same files. Nothing else in the tree installs anything, so neither the tests, the
# benchmarks, the static libraries nor the headers end up in the package (tests/install checks).
include(GNUInstallDirs)

set(KARVELTO_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS karvelto karvelto-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# qt_standard_project_setup() gives the desktop program the install RPATH $ORIGIN:$ORIGIN/../lib,
# for libraries installed beside it. The project installs none, and a search path of its own
# would make the installed program load whatever libraries a user leaves there.
set_target_properties(karvelto karvelto-cli PROPERTIES INSTALL_RPATH "")

# The program looks for its folder at <executable folder>/../share/karvelto: other install
# folders given on the command line must keep that relation.
file(RELATIVE_PATH karvelto_folder_from_bin ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/karvelto)
if(NOT karvelto_folder_from_bin STREQUAL "../share/karvelto")
  message(FATAL_ERROR "The program finds its folder at ../share/karvelto from its executable, "
                      "not at ${karvelto_folder_from_bin}: change CMAKE_INSTALL_BINDIR or "
                      "CMAKE_INSTALL_DATADIR")
endif()

# The program folder exists only once the build has generated it. The program does not start
# without it, so installing before the build is an error rather than a folder silently left out.
install(DIRECTORY ${KARVELTO_PROGRAM_FOLDER}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/karvelto)

# The desktop entry, the icon and the metainfo share one id, "karvelto", which is also the name
# that main() gives Qt (QApplication::setDesktopFileName), so that a Wayland compositor matches
# the window to its entry. AppStream would like a reverse domain name; the project has no
# domain of its own and borrows nobody's, so the id is the program's plain name.
install(FILES ${KARVELTO_PACKAGING_DIR}/karvelto.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${KARVELTO_PACKAGING_DIR}/karvelto.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${KARVELTO_PACKAGING_DIR}/karvelto.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Fixed sizes of the icon, for the menus and software centres that read those before the
# scalable one. They are rendered from the SVG at build time, as part of the program, so that
# whatever builds the program also builds all that installs with it.
find_package(Qt6 6.4 REQUIRED COMPONENTS Gui Svg)
add_executable(karvelto_render_icon ${KARVELTO_PACKAGING_DIR}/render_icon.cpp)
target_link_libraries(karvelto_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(karvelto_icon_sizes 16 24 32 48 64 128 256)
set(karvelto_icon_dir ${PROJECT_BINARY_DIR}/packaging/icons)
set(karvelto_icon_pngs)
foreach(size IN LISTS karvelto_icon_sizes)
  list(APPEND karvelto_icon_pngs ${karvelto_icon_dir}/${size}x${size}/apps/karvelto.png)
endforeach()
# Offscreen, so that a build without a display renders them too; a sanitizer build must not fail
# on what the font libraries never free, nor on races reported inside Qt's own threads.
add_custom_command(
  OUTPUT ${karvelto_icon_pngs}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
          TSAN_OPTIONS=report_bugs=0
          $<TARGET_FILE:karvelto_render_icon> ${KARVELTO_PACKAGING_DIR}/karvelto.svg
          ${karvelto_icon_dir} ${karvelto_icon_sizes}
  DEPENDS karvelto_render_icon ${KARVELTO_PACKAGING_DIR}/karvelto.svg
  COMMENT "Rendering the program's icon in fixed sizes"
  VERBATIM)
add_custom_target(karvelto_icons ALL DEPENDS ${karvelto_icon_pngs})
add_dependencies(karvelto karvelto_icons)
install(DIRECTORY ${karvelto_icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# A software centre shows the metainfo's newest release as the program's version: it must be the
# version of project(). Reading the file here makes a change to either one configure again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${KARVELTO_PACKAGING_DIR}/karvelto.metainfo.xml)
file(READ ${KARVELTO_PACKAGING_DIR}/karvelto.metainfo.xml karvelto_metainfo)
string(REGEX MATCH "<release version=\"([^\"]*)\"" karvelto_newest_release "${karvelto_metainfo}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/karvelto.metainfo.xml: the newest release is '${CMAKE_MATCH_1}', "
                      "not version ${PROJECT_VERSION} of project(): add a <release> for it")
endif()

# The Debian package: the same files under /usr. dpkg-shlibdeps reads the executables and
# declares the libraries they link (Qt, libstdc++...); the rest is what it cannot see. The
# platform plugin for X11 is in libqt6gui6 and the multimedia backends are in libqt6multimedia6,
# both found that way. fonts-liberation2 has the metric twins of the fonts the sheets ask for;
# Qt's own French texts and a program to open the PDF guides are useful but not required.
set(KARVELTO_PACKAGE_MAINTAINER "Karvelto maintainers <maintainers@karvelto.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
# The values below reach CPack as written.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME karvelto)
set(CPACK_PACKAGE_VENDOR "Karvelto")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KARVELTO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "study tool for contract bridge, with a double-dummy solver")
# The long description as dpkg shows it: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Enter a bridge deal (typed, dragged, read from a PBN file or dealt at random
under constraints) and Karvelto's double-dummy solver gives the tricks of all
twenty contracts, each player's best contract and the par. Play a contract card
by card with all hands open while every card is judged, and study end
positions the same way. A contract can be assessed on random layouts of the
unseen cards, and a generator writes PBN files of deals within bounds. The
program speaks French and English; karvelto-cli gives the same engine to the
command line.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# `make package_source` comes with CPack: keep the build folders and git out of it.
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\.git/" "/build[^/]*/" "/\\.cache/")
include(CPack)
