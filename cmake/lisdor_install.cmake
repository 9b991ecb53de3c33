# Where the programs, their data and their documents go, in an installed tree and in the
# build tree, and the Debian package made from the same layout by cpack -G DEB.
include(GNUInstallDirs)

# The data files supplied with the program. The build tree holds them in share/lisdor beside
# the programs, as an installed tree does in PREFIX/share/lisdor beside bin/: the programs
# seed the user's folder from there.
set(LISDOR_DATA_FILES QUEST-fr.Txt INDEX-fr.Txt Passage6.Dta MMH.Lsr MATMED-fr.Txt)
foreach(f IN LISTS LISDOR_DATA_FILES)
  configure_file(${CMAKE_SOURCE_DIR}/data/${f} ${CMAKE_BINARY_DIR}/share/lisdor/${f} COPYONLY)
endforeach()

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS lisdor lisdor-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
list(TRANSFORM LISDOR_DATA_FILES PREPEND ${CMAKE_SOURCE_DIR}/data/ OUTPUT_VARIABLE data_paths)
install(FILES ${data_paths} DESTINATION ${CMAKE_INSTALL_DATADIR}/lisdor)
install(FILES ${CMAKE_SOURCE_DIR}/doc/man/lisdor.1 ${CMAKE_SOURCE_DIR}/doc/man/lisdor-tool.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${CMAKE_SOURCE_DIR}/packaging/changelog
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lisdor)
install(FILES ${CMAKE_SOURCE_DIR}/data/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/lisdor
        RENAME README.data.md)

# The Debian package: the same files under /usr, the dependencies worked out from the
# binaries by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lisdor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Lisdor maintainers <lisdor@example.org>")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "French expert system to choose a homeopathic remedy")
file(READ ${CMAKE_SOURCE_DIR}/packaging/description CPACK_PACKAGE_DESCRIPTION)
# The manual pages and the changelog are compressed in the package, as Debian wants, and the
# programs lose the compiler's .comment section.
set(CPACK_LISDOR_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/deb_compress_docs.cmake
                            ${CMAKE_SOURCE_DIR}/cmake/deb_strip_comment.cmake)
include(CPack)
