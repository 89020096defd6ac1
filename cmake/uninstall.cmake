# make uninstall: removes what `cmake --install` put into KESP_PREFIX from
# the build folder KESP_BUILD, as that install recorded it: every file it
# installed, then every folder it made, once nothing else is in it. What was
# there before the install stays.
#   cmake -DKESP_PREFIX=/usr/local -DKESP_BUILD=build -P cmake/uninstall.cmake
include(${CMAKE_CURRENT_LIST_DIR}/install_record_file.cmake)
kesp_install_prefix(prefix "${KESP_PREFIX}")
cmake_path(ABSOLUTE_PATH KESP_BUILD NORMALIZE OUTPUT_VARIABLE build)
kesp_install_record(record "${build}/installed" "${prefix}")
if(NOT EXISTS "${record}")
  message("make uninstall: nothing was installed into ${prefix} from ${build}")
  return()
endif()

kesp_read_install_record("${record}" files folders)

set(removed 0)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    math(EXPR removed "${removed} + 1")
  endif()
endforeach()
# The deepest folders first, each only when empty (rmdir refuses any other).
list(SORT folders ORDER DESCENDING)
set(removed_folders 0)
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}")
    execute_process(COMMAND rmdir "${folder}" RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
      math(EXPR removed_folders "${removed_folders} + 1")
    endif()
  endif()
endforeach()
file(REMOVE "${record}")
message("make uninstall: removed ${removed} files and ${removed_folders} folders from ${prefix}")
