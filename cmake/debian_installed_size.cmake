# A step of CPack after it has made the Debian package: CPack's
# Installed-Size counts each symbolic link as a copy of the file it points
# to (the executable's five links five times its size), so the package
# claimed several times the room it takes. This counts the package's files
# as dpkg-gencontrol does (each regular file's size in KiB, rounded up, and
# 1 KiB for each link and each folder), writes that figure into the control
# file and builds the package again from its own contents with dpkg-deb,
# root the owner of every file as before.
cmake_minimum_required(VERSION 3.22)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(failed)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command}: ${failed}\n${out}")
  endif()
endfunction()

# The room the files under `tree` take, in KiB, without its DEBIAN folder.
function(installed_size tree result)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} ${tree}/*)
  set(kib 0)
  foreach(entry IN LISTS entries)
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_SYMLINK ${tree}/${entry} OR IS_DIRECTORY ${tree}/${entry})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${tree}/${entry} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  set(${result} ${kib} PARENT_SCOPE)
endfunction()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "[.]deb$")
    continue()
  endif()
  set(tree ${package}.contents)
  file(REMOVE_RECURSE ${tree})
  # As the package has its files' modes, whatever the builder's umask.
  run(sh -c "umask 022 && exec dpkg-deb --raw-extract \"$0\" \"$1\"" ${package} ${tree})
  installed_size(${tree} kib)
  file(READ ${tree}/DEBIAN/control control)
  if(NOT control MATCHES "\nInstalled-Size: [0-9]+\n")
    message(FATAL_ERROR "${package}: its control file has no Installed-Size to put right")
  endif()
  string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" control "${control}")
  file(WRITE ${tree}/DEBIAN/control "${control}")
  run(dpkg-deb --root-owner-group --build ${tree} ${package})
  file(REMOVE_RECURSE ${tree})
endforeach()
