# Where `cmake --install` puts the app: the program, its assets, the desktop entry, the
# AppStream metadata and the icon, in the standard places under the prefix.
include(GNUInstallDirs)

set(SPIRIT_INSTALLED_ASSET_SUBDIR "${CMAKE_INSTALL_DATADIR}/spirit-level")
# The program finds its installed assets relative to its own folder, wherever the prefix is.
file(RELATIVE_PATH SPIRIT_INSTALLED_ASSETS_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}"
     "/prefix/${SPIRIT_INSTALLED_ASSET_SUBDIR}")

function(spirit_install)
  install(TARGETS spirit-level RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${SPIRIT_INSTALLED_ASSET_SUBDIR})
  configure_file(${PROJECT_SOURCE_DIR}/data/spirit-level.desktop.in ${PROJECT_BINARY_DIR}/${SPIRIT_APP_ID}.desktop
                 @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/data/metainfo.xml.in ${PROJECT_BINARY_DIR}/${SPIRIT_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/${SPIRIT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/${SPIRIT_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          RENAME ${SPIRIT_APP_ID}.svg)
endfunction()
