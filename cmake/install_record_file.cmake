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
