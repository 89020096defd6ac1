# What `cmake --install` (and the Debian package) puts where, for the
# terminal edition (package/terminal/CMakeLists.txt): the launcher
# kesp alone in bin/, the executable and its links in libexec/kesp/, the
# shipped control file and the tour's steps in share/kesp/, the manual page
# in section 1, and the guide for users with its pictures, the copyright and
# the changelog in share/doc/kesp/. Each install into a prefix is recorded for
# `make uninstall` (cmake/uninstall.cmake).
include(GNUInstallDirs)

set(KESP_SHARED_DIR ${CMAKE_INSTALL_DATADIR}/kesp)
set(KESP_EXECUTABLE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/kesp)
set(KESP_DOCUMENTS_DIR ${CMAKE_INSTALL_DATADIR}/doc/kesp)
set(KESP_MANUAL_INSTALL_DIR ${CMAKE_INSTALL_MANDIR}/man1)

# First of all, the folders that the install is about to make: those of
# every DESTINATION below.
set(KESP_PICTURES_DIR ${KESP_DOCUMENTS_DIR}/docs)
set(destinations ${CMAKE_INSTALL_BINDIR} ${KESP_EXECUTABLE_DIR} ${KESP_SHARED_DIR} ${KESP_DOCUMENTS_DIR}
    ${KESP_PICTURES_DIR} ${KESP_MANUAL_INSTALL_DIR})
install(CODE "set(KESP_INSTALL_FOLDERS \"${destinations}\")\nset(KESP_INSTALL_RECORDS \"${CMAKE_BINARY_DIR}/installed\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_folders.cmake)

install(TARGETS kesp RUNTIME DESTINATION ${KESP_EXECUTABLE_DIR})
# The links are installed as the links they are.
list(TRANSFORM KESP_PROGRAM_LINKS PREPEND ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/ OUTPUT_VARIABLE program_links)
install(FILES ${program_links} DESTINATION ${KESP_EXECUTABLE_DIR})
get_target_property(shipped_tour kesp_tour KESP_SHIPPED_TOUR)
install(FILES ${CMAKE_SOURCE_DIR}/data/TOLBCNTL.FIL ${shipped_tour} DESTINATION ${KESP_SHARED_DIR})
# The pictures of the guide for users (cmake/package_documents.cmake), where
# its links find them.
file(GLOB readme_pictures CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.png)
install(FILES ${readme_pictures} DESTINATION ${KESP_PICTURES_DIR})
include(${CMAKE_SOURCE_DIR}/cmake/package_documents.cmake)

# The launcher finds the executable and the shipped control file from its
# own folder, so that the installed tree can live under any prefix.
file(RELATIVE_PATH KESP_SHARED_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${KESP_SHARED_DIR})
file(RELATIVE_PATH KESP_EXECUTABLE_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${KESP_EXECUTABLE_DIR})
configure_file(${CMAKE_SOURCE_DIR}/package/terminal/kesp.sh.in ${CMAKE_BINARY_DIR}/launcher/kesp @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/kesp DESTINATION ${CMAKE_INSTALL_BINDIR})

# The manual page, made from the text of --help and compressed as Debian
# has manual pages; build/man/kesp.1 stays beside it, for reading.
set(KESP_MANUAL_DIR ${CMAKE_BINARY_DIR}/man)
set(KESP_MANUAL_PAGE ${KESP_MANUAL_DIR}/kesp.1)
add_custom_command(OUTPUT ${KESP_MANUAL_PAGE} ${KESP_MANUAL_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KESP_MANUAL_DIR}
  COMMAND write_manual_page ${KESP_MANUAL_PAGE}
  COMMAND gzip -9nkf ${KESP_MANUAL_PAGE}
  DEPENDS write_manual_page
  COMMENT "Writing the manual page")
add_custom_target(manual_page ALL DEPENDS ${KESP_MANUAL_PAGE}.gz)
install(FILES ${KESP_MANUAL_PAGE}.gz DESTINATION ${KESP_MANUAL_INSTALL_DIR})

# Last, the record of what this install put where.
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/install_record.cmake)
