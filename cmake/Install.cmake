# Installs zumbo like any desktop program (binary, launcher, icon, AppStream metadata, manual
# page, copyright and changelog) and describes its Debian package: `cpack` in a Release build
# directory writes zumbo_<version>_<arch>.deb.
include(GNUInstallDirs)

set(ZUMBO_APP_ID org.example.zumbo)
set(zumbo_data_dir ${PROJECT_SOURCE_DIR}/data)
set(zumbo_icon_svg ${zumbo_data_dir}/icons/${ZUMBO_APP_ID}.svg)
set(zumbo_metainfo ${zumbo_data_dir}/${ZUMBO_APP_ID}.metainfo.xml)
set(zumbo_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS zumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${zumbo_data_dir}/${ZUMBO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${zumbo_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${zumbo_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The manual page and the changelog are installed compressed, without a time stamp, as Debian
# wants them.
find_program(GZIP gzip REQUIRED)
configure_file(${zumbo_packaging_dir}/zumbo.1.in ${CMAKE_BINARY_DIR}/doc/zumbo.1 @ONLY)
configure_file(${zumbo_packaging_dir}/changelog ${CMAKE_BINARY_DIR}/doc/changelog COPYONLY)
set(zumbo_compressed_docs "")
foreach(doc zumbo.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/doc/${doc}.gz
    COMMAND ${GZIP} -9nkf ${CMAKE_BINARY_DIR}/doc/${doc}
    DEPENDS ${CMAKE_BINARY_DIR}/doc/${doc}
    VERBATIM)
  list(APPEND zumbo_compressed_docs ${CMAKE_BINARY_DIR}/doc/${doc}.gz)
endforeach()
add_custom_target(zumbo_docs ALL DEPENDS ${zumbo_compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/doc/zumbo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${zumbo_packaging_dir}/copyright ${CMAKE_BINARY_DIR}/doc/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Bitmap sizes of the icon, for menus and docks that do not draw SVG, rendered from the SVG.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(zumbo_icon_pngs "")
  foreach(size 16 24 32 48 64 128 256)
    set(icon_dir ${CMAKE_BINARY_DIR}/icons/${size}x${size})
    add_custom_command(OUTPUT ${icon_dir}/${ZUMBO_APP_ID}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${icon_dir}/${ZUMBO_APP_ID}.png
              ${zumbo_icon_svg}
      DEPENDS ${zumbo_icon_svg}
      VERBATIM)
    list(APPEND zumbo_icon_pngs ${icon_dir}/${ZUMBO_APP_ID}.png)
    install(FILES ${icon_dir}/${ZUMBO_APP_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(zumbo_icons ALL DEPENDS ${zumbo_icon_pngs})
else()
  message(STATUS "rsvg-convert not found: the icon is installed as SVG only")
endif()

# The newest release named in the metadata and in the changelog has to be the version being built.
file(READ ${zumbo_metainfo} zumbo_metainfo_text)
string(REGEX MATCH "<release [^>]*version=\"([^\"]*)\"" zumbo_newest_release
  "${zumbo_metainfo_text}")
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(WARNING "${zumbo_metainfo}: the newest <release> is not version ${PROJECT_VERSION}")
endif()
file(STRINGS ${zumbo_packaging_dir}/changelog zumbo_changelog_head LIMIT_COUNT 1)
if(NOT zumbo_changelog_head MATCHES "^zumbo \\(${PROJECT_VERSION}\\)")
  message(WARNING "${zumbo_packaging_dir}/changelog: the newest entry is not ${PROJECT_VERSION}")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zumbo)
set(CPACK_PACKAGE_VENDOR "The Zumbó team")
set(CPACK_PACKAGE_CONTACT "The Zumbó team <contact@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL https://www.example.org)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill program for learners of Hungarian")
# One line of the package's long description per line here, each shorter than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
Exercises on the possessive suffixes of Hungarian nouns and their use in
sentences: the learner types the answers, the program judges them, shows the
solution on request and keeps a record. Accented letters can be typed on an
English keyboard.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Libraries come from dpkg-shlibdeps. What the program loads at run time shows in no library link,
# so it is named here: the xcb platform plugin, the font that has every Hungarian letter, and the
# speech library with its voice data and the sound library (both opened with dlopen).
set(ZUMBO_DEBIAN_RUNTIME_DEPENDS qt6-qpa-plugins fonts-dejavu-core libespeak-ng1 espeak-ng-data
    libasound2)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN ZUMBO_DEBIAN_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# lintian reports no errors, no warnings and no hardening tag on this package (./zumbo.sh builds it
# with dpkg-buildflags' flags, cmake/DebianFlags.cmake). One informational tag remains,
# binary-has-unneeded-section, because CPack's strip keeps the .comment section that dh_strip
# would remove.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")
include(CPack)
