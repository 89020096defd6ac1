# Run first by `cmake --install`: the folders that the install is about to
# make under its prefix, those of KESP_INSTALL_FOLDERS and their parents that
# are not there yet, in KESP_NEW_FOLDERS for cmake/install_record.cmake. An
# install into a staging folder (DESTDIR, as for the Debian package) is not
# recorded.
if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()
include(${CMAKE_CURRENT_LIST_DIR}/install_record_file.cmake)
kesp_install_prefix(kesp_prefix "${CMAKE_INSTALL_PREFIX}")
set(KESP_NEW_FOLDERS)
foreach(folder IN LISTS KESP_INSTALL_FOLDERS)
  cmake_path(SET path NORMALIZE "${kesp_prefix}/${folder}")
  while(NOT EXISTS "${path}" AND NOT IS_SYMLINK "${path}")
    list(APPEND KESP_NEW_FOLDERS "${path}")
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES KESP_NEW_FOLDERS)
