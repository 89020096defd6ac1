# What `cmake --install` (and the Debian package) puts where: the
# executables and their launcher in bin/, the shipped control file in
# share/kesp/, the manual pages in section 1 and the README.
include(GNUInstallDirs)

set(KESP_SHARED_DIR ${CMAKE_INSTALL_DATADIR}/kesp)

install(TARGETS ${KESP_EXECUTABLES} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/TOLBCNTL.FIL DESTINATION ${KESP_SHARED_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kesp)

# The launcher finds the shipped control file from its own folder, so that
# the installed tree can live under any prefix.
file(RELATIVE_PATH KESP_SHARED_FROM_BIN /${CMAKE_INSTALL_BINDIR} /${KESP_SHARED_DIR})
configure_file(${CMAKE_SOURCE_DIR}/package/kesp.sh.in ${CMAKE_BINARY_DIR}/launcher/kesp @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/launcher/kesp DESTINATION ${CMAKE_INSTALL_BINDIR})

# One manual page, made from the text of --help, for kesptext; the page of
# every other executable and of the launcher leads to it.
set(KESP_MANUAL_DIR ${CMAKE_BINARY_DIR}/man)
set(KESP_MANUAL_PAGE ${KESP_MANUAL_DIR}/kesptext.1)
add_executable(write_manual_page package/write_manual_page.cpp)
target_link_libraries(write_manual_page PRIVATE kesp_usage)
kesp_entry(write_manual_page)
add_custom_command(OUTPUT ${KESP_MANUAL_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${KESP_MANUAL_DIR}
  COMMAND write_manual_page ${KESP_MANUAL_PAGE}
  DEPENDS write_manual_page
  COMMENT "Writing the manual page")
add_custom_target(manual_page ALL DEPENDS ${KESP_MANUAL_PAGE})
set(KESP_MANUAL_PAGES ${KESP_MANUAL_PAGE})
foreach(name IN LISTS KESP_EXECUTABLES ITEMS kesp)
  if(NOT name STREQUAL "kesptext")
    file(WRITE ${KESP_MANUAL_DIR}/${name}.1 ".so man1/kesptext.1\n")
    list(APPEND KESP_MANUAL_PAGES ${KESP_MANUAL_DIR}/${name}.1)
  endif()
endforeach()
install(FILES ${KESP_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
