# Installation and the Debian package.
#
#   cmake --install build [--prefix DIR]    installs into DIR (default /usr/local)
#   cd build && cpack                       makes zelvaronix_<version>_<arch>.deb
#
# Layout under the prefix:
#   bin/zelvaronix, bin/zelvaronix-get
#   libexec/zelvaronix/zelvaronix-media-worker    (found relative to bin/)
#   libexec/zelvaronix/zelvaronix-app             (found relative to bin/)
#   share/applications/<id>.desktop, share/metainfo/<id>.metainfo.xml
#   share/icons/hicolor/{scalable,NxN}/apps/<id>.{svg,png}
#   share/man/man1/zelvaronix.1.gz, zelvaronix-get.1.gz
#   share/doc/zelvaronix/copyright

# Installing and packaging take what the normal build made; they never build.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(_zdm_data ${CMAKE_BINARY_DIR}/install_data)

install(TARGETS zelvaronix zelvaronix-get RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS zelvaronix-media-worker RUNTIME DESTINATION ${ZDM_INSTALL_WORKERDIR})
if(TARGET zelvaronix-app)
  install(TARGETS zelvaronix-app RUNTIME DESTINATION ${ZDM_INSTALL_WORKERDIR})
endif()

# The menu entry and the software-centre description.
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/application.desktop.in
  ${_zdm_data}/${ZDM_APPLICATION_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/resources/desktop/application.metainfo.xml.in
  ${_zdm_data}/${ZDM_APPLICATION_ID}.metainfo.xml @ONLY)
install(FILES ${_zdm_data}/${ZDM_APPLICATION_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${_zdm_data}/${ZDM_APPLICATION_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The application icon (scalable and at each fixed size) is installed by
# resources/, which draws it.

# Manual pages, compressed as Debian wants them.
set(_zdm_man_pages)
foreach(page zelvaronix zelvaronix-get)
  configure_file(${PROJECT_SOURCE_DIR}/resources/man/${page}.1.in ${_zdm_data}/man/${page}.1 @ONLY)
  set(gz ${_zdm_data}/man/${page}.1.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND gzip -9 -n -k -f ${_zdm_data}/man/${page}.1
    DEPENDS ${_zdm_data}/man/${page}.1
    VERBATIM)
  list(APPEND _zdm_man_pages ${gz})
endforeach()
add_custom_target(zdm_man_pages ALL DEPENDS ${_zdm_man_pages})
install(FILES ${_zdm_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/resources/desktop/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zelvaronix)

# The Debian package. The run-time libraries come from dpkg-shlibdeps, which
# reads what the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvaronix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zelvaronix developers")
set(CPACK_PACKAGE_CONTACT "The Zelvaronix developers <zelvaronix@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Download manager with segmented downloads, queues and media-site support")
set(CPACK_PACKAGE_DESCRIPTION
"Zelvaronix Download Manager downloads files over HTTP and HTTPS with many
connections at once, resumes interrupted downloads and keeps them in a list
with categories and scheduled queues. Videos and audio from media sites are
downloaded through yt-dlp and joined with ffmpeg; the companion browser
extension hands links over. zelvaronix-get is a command-line downloader on
the same engine.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zelvaronix)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zelvaronix.github.io")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads these at run time as plugins, so dpkg-shlibdeps cannot see them:
# the SVG icon engine and image reader (every icon is an SVG drawing).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Media downloads and joining need these; the sounds of notifications too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "yt-dlp, ffmpeg, sound-theme-freedesktop")
# Stored passwords go to the desktop's secret service when one answers.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-keyring")
include(CPack)
