# The record of what `cmake --install` put into a prefix, which
# cmake/uninstall.cmake reads: one file for each prefix, in the build
# folder's installed/, named after the prefix's path.
#   kesp_install_record(<variable> <records folder> <prefix>)
function(kesp_install_record variable records prefix)
  string(MD5 name "${prefix}")
  set(${variable} "${records}/${name}.txt" PARENT_SCOPE)
endfunction()

# The prefix as the record knows it: absolute, normalized, no trailing slash.
function(kesp_install_prefix variable prefix)
  cmake_path(ABSOLUTE_PATH prefix NORMALIZE)
  string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
  set(${variable} "${prefix}" PARENT_SCOPE)
endfunction()

# The files and the folders a record holds ("file PATH" and "folder PATH"
# lines); empty lists where there is no record.
function(kesp_read_install_record record files_variable folders_variable)
  set(files)
  set(folders)
  if(EXISTS "${record}")
    file(STRINGS "${record}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^file (.+)$")
        list(APPEND files "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^folder (.+)$")
        list(APPEND folders "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
  set(${files_variable} "${files}" PARENT_SCOPE)
  set(${folders_variable} "${folders}" PARENT_SCOPE)
endfunction()
