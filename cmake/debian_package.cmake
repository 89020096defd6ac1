# `make package`: a Debian package made by CPack from the install rules, its
# dependencies on shared libraries found by dpkg-shlibdeps, its Installed-Size
# counted as dpkg counts it (cmake/debian_installed_size.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kesp)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KESP_PACKAGE_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "construction cost-estimating demonstration package for the terminal")
# The long description, in lines of at most 72 characters.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "An interactive demonstration of a construction cost-estimating product\n"
  "in a terminal of at least 80 x 25: a text tutorial, a simulated main\n"
  "menu with bar menus, hot keys and help windows, and canned screens with\n"
  "sample data and 132-column printed sample reports, printed to a file, a\n"
  "spooler command or a PDF document. Start it with kesp.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libharu is loaded only when a PDF is printed, so dpkg-shlibdeps cannot see
# it, and the package runs without it: the package that holds the library
# found at configure time is recommended.
if(KESP_LIBHARU_PACKAGE)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS ${KESP_LIBHARU_PACKAGE})
endif()
# KESP_PRINTER='|lp ...' prints through CUPS, for which its client is all
# the package needs on the machine.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
# CPack counts each symbolic link as a copy of its file in Installed-Size:
# the package is built again with the true figure once CPack has made it.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/debian_installed_size.cmake)
include(CPack)
