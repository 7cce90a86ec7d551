# The game finds its assets at ../share/boats from the program, so the prefix may be chosen as late as the install.
install(TARGETS boats DESTINATION bin)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/ DESTINATION share/boats)
install(FILES assets/art/transition/badge.svg DESTINATION share/icons/hicolor/scalable/apps RENAME boats.svg)
install(FILES README.md DESTINATION share/doc/boats)
install(CODE "configure_file([[${CMAKE_SOURCE_DIR}/packaging/boats.desktop.in]] [[${CMAKE_BINARY_DIR}/boats.desktop]] @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/boats.desktop DESTINATION share/applications)
