# The layers, from the bottom. A library links only libraries of its own
# layer or of the layers below it, and sees only the headers of what it
# links: each library's headers are offered from a folder of its own under
# build/include/, never from the source root. A back end (BACK_END) implements
# an interface of its layer at the edge: only the package, the tests and the
# back ends of the same layer link it. tests/layers checks all of it on the
# sources' #include lines.
set(KESP_LAYERS screen base toolkit framework programs package)

# Offers `headers` of `folder` to what links `target` (PUBLIC) or to the
# target alone (PRIVATE), spelt from the source root as everywhere:
# "screen/console.h".
function(kesp_offer_headers target scope folder)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS ARGN)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# Files named main.cpp, or <name>_main.cpp, are the entry points of a
# folder's executables (kesp_entry), not part of its library.
set(KESP_ENTRY_FILE "/([a-z0-9_]+_)?main\\.cpp$")

# kesp_library(name [FOLDER folder] LAYER layer [BACK_END] [LINKS libraries])
# A static library of all of `folder`'s .cpp files and headers but its
# entry points; the folder is the one of the CMakeLists.txt that declares it
# unless FOLDER names another. No name in it hides another (-Wshadow).
function(kesp_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "BACK_END" "FOLDER;LAYER" "LINKS")
  if(NOT arg_LAYER IN_LIST KESP_LAYERS)
    message(FATAL_ERROR "${name}: no layer ${arg_LAYER}")
  endif()
  if(NOT arg_FOLDER)
    file(RELATIVE_PATH arg_FOLDER ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  set(folder ${CMAKE_SOURCE_DIR}/${arg_FOLDER})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "${KESP_ENTRY_FILE}")
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.def)
  add_library(${name} STATIC ${sources})
  target_compile_options(${name} PRIVATE -Wshadow)
  kesp_offer_headers(${name} PUBLIC ${arg_FOLDER} ${headers})
  target_link_libraries(${name} PUBLIC ${arg_LINKS})
  set_target_properties(${name} PROPERTIES KESP_FOLDER ${arg_FOLDER} KESP_LAYER ${arg_LAYER}
                        KESP_BACK_END ${arg_BACK_END} KESP_ENTRY OFF KESP_SOURCES "${sources}" KESP_HEADERS "${headers}")
  set_property(GLOBAL APPEND PROPERTY KESP_LIBRARIES ${name})
endfunction()

# An executable's entry point, in the folder of the CMakeLists.txt that
# declares it, checked as a library of the top layer.
function(kesp_entry target)
  get_target_property(sources ${target} SOURCES)
  list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ REGEX "^[^/]")
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_target_properties(${target} PROPERTIES KESP_FOLDER ${folder} KESP_LAYER package KESP_BACK_END OFF
                        KESP_ENTRY ON KESP_SOURCES "${sources}" KESP_HEADERS "")
  set_property(GLOBAL APPEND PROPERTY KESP_LIBRARIES ${target})
endfunction()

# What the sources' #include lines are checked against (tests/layers): each
# library's (or entry point's) layer, folder, sources, headers and the
# libraries it links.
function(kesp_write_layers file)
  get_property(libraries GLOBAL PROPERTY KESP_LIBRARIES)
  list(JOIN KESP_LAYERS " " layers)
  set(text "# the layers from the bottom; each library (or an executable's entry point):\n"
           "# its name, layer, whether it is a back end and its folder, then its links,\n"
           "# sources and headers\nlayers ${layers}\n")
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} KESP_FOLDER)
    get_target_property(layer ${library} KESP_LAYER)
    get_target_property(back_end ${library} KESP_BACK_END)
    get_target_property(entry ${library} KESP_ENTRY)
    get_target_property(links ${library} LINK_LIBRARIES)
    get_target_property(sources ${library} KESP_SOURCES)
    get_target_property(headers ${library} KESP_HEADERS)
    set(kesp_links)
    foreach(link IN LISTS links)
      if(link IN_LIST libraries)
        list(APPEND kesp_links ${link})
      endif()
    endforeach()
    list(TRANSFORM sources REPLACE "^${CMAKE_SOURCE_DIR}/" "")
    list(TRANSFORM headers REPLACE "^${CMAKE_SOURCE_DIR}/" "")
    list(JOIN kesp_links " " kesp_links)
    list(JOIN sources " " sources)
    list(JOIN headers " " headers)
    if(back_end)
      set(back_end 1)
    else()
      set(back_end 0)
    endif()
    if(entry)
      set(kind entry)
    else()
      set(kind library)
    endif()
    string(APPEND text "${kind} ${library} ${layer} ${back_end} ${folder}\nlinks ${kesp_links}\nsources ${sources}\nheaders ${headers}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
