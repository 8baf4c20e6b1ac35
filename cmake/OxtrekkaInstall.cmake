# Installation: the program in bin/, its data in share/oxtrekka/, the desktop
# entry, the icons of every size and the AppStream metainfo. The program finds
# its data from its own folder through the relative path set here, so any
# prefix works, a DESTDIR staging included.
include(GNUInstallDirs)

set(OXTREKKA_APP_ID "org.oxtrekka.Oxtrekka")
set(OXTREKKA_INSTALL_DATADIR "${CMAKE_INSTALL_DATADIR}/oxtrekka")
file(RELATIVE_PATH OXTREKKA_DATA_FROM_PROGRAM "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/oxtrekka")
set(OXTREKKA_RELEASE_DATE "2026-12-13" CACHE STRING "The date of this release, for the metainfo")

function(oxtrekka_install_game)
  install(TARGETS oxtrekka RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
  if(TARGET game_data_folder)
    foreach(part properties images fonts music icons)
      install(DIRECTORY "${OXTREKKA_DATA_DIR}/${part}" DESTINATION "${OXTREKKA_INSTALL_DATADIR}")
    endforeach()
    foreach(size 16 32 48 64 128 256)
      install(FILES "${OXTREKKA_DATA_DIR}/icons/oxtrekka_${size}.png"
              DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
              RENAME "${OXTREKKA_APP_ID}.png")
    endforeach()
    install(FILES "${OXTREKKA_DATA_DIR}/icons/oxtrekka.svg"
            DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps"
            RENAME "${OXTREKKA_APP_ID}.svg")
  endif()
  set(desktop "${PROJECT_SOURCE_DIR}/assets/desktop")
  install(FILES "${desktop}/${OXTREKKA_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  configure_file("${desktop}/${OXTREKKA_APP_ID}.metainfo.xml.in"
                 "${PROJECT_BINARY_DIR}/${OXTREKKA_APP_ID}.metainfo.xml" @ONLY)
  install(FILES "${PROJECT_BINARY_DIR}/${OXTREKKA_APP_ID}.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
endfunction()
