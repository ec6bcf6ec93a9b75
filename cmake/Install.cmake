# `cmake --install build --prefix DIR` gives a game that runs from DIR/bin/velmora: it finds its assets in
# DIR/share/velmora, beside its binary. CPack makes a Debian package of the same tree.
include(GNUInstallDirs)

install(TARGETS velmora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The video module goes into a folder of the game's own, where the game finds it from its own binary.
set(video_module_dir ${CMAKE_INSTALL_LIBDIR}/velmora)
install(TARGETS velmora-video LIBRARY DESTINATION ${video_module_dir})
if(IS_ABSOLUTE ${video_module_dir})
    set(video_module_from_programs ${video_module_dir})
else()
    file(RELATIVE_PATH video_module_from_programs /${CMAKE_INSTALL_BINDIR} /${video_module_dir})
endif()
set_source_files_properties(src/desktop/video_decoder.cpp PROPERTIES COMPILE_DEFINITIONS
    "VELMORA_VIDEO_MODULE=\"$<TARGET_FILE_NAME:velmora-video>\";VELMORA_VIDEO_MODULE_DIR=\"${video_module_from_programs}\"")
# What the game reads at run time; the sources of the recordings stay in the tree.
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora
        PATTERN "sources" EXCLUDE
        PATTERN "*.md" EXCLUDE)
install(FILES packaging/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/brand/app_icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME velmora.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Cartoon club-management game")
set(CPACK_PACKAGE_DESCRIPTION "Buy a strip club, hire and order its staff in real time, pay the bills and \
climb a ranking of twenty clubs. A night-life comedy meant for adults; it shows no nudity.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The libraries that the binary links come from dpkg-shlibdeps; the ones it opens by name, and the fonts that
# it sets its texts in, are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri, fonts-noto-core, fonts-noto-cjk, fonts-mplus")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)

add_test(NAME InstalledGame.RunsFromItsPrefix COMMAND ${PROJECT_SOURCE_DIR}/tools/check_install.sh ${PROJECT_BINARY_DIR})
if(VELMORA_SANITIZE)
    # The game unloads Mesa's driver before the leak check runs at its exit, so the caches that the driver keeps
    # show up from an unknown module, which no suppression can name (the test programs keep it loaded, see
    # tests/desktop/keep_mesa_loaded.cpp; the installed game cannot). Its memory errors are still caught.
    set_tests_properties(InstalledGame.RunsFromItsPrefix PROPERTIES ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
