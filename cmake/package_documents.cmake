# The package's documents as Debian has them, installed in share/doc/kesp/:
# the guide for users made from the README, the licence as a machine-readable
# copyright file, and the changelog compressed with gzip -9n (no name, no time
# stamp: the same bytes at every build), as the manual page is.
set(KESP_PACKAGE_CONTACT "kesp maintainers <kesp@example.invalid>"
    CACHE STRING "The Debian package's Maintainer field, and the copyright file's Upstream-Contact")
set(KESP_DOC_DIR ${CMAKE_BINARY_DIR}/doc)
set(license_file ${CMAKE_SOURCE_DIR}/LICENSE)
set(changelog_file ${CMAKE_SOURCE_DIR}/package/terminal/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license_file} ${changelog_file})

# The copyright file: the holder from the licence's copyright line, and the
# licence's text after it in the format's continuation lines (" ." for an
# empty one).
file(READ ${license_file} license)
if(NOT license MATCHES "\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) ...\" line followed by the licence's text")
endif()
set(copyright_holder ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" license_text)
string(REPLACE "\n\n" "\n.\n" license_text "${license_text}")
string(REPLACE "\n" "\n " license_text " ${license_text}")
file(WRITE ${KESP_DOC_DIR}/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: kesp\n"
  "Upstream-Contact: ${KESP_PACKAGE_CONTACT}\n"
  "\n"
  "Files: *\n"
  "Copyright: ${copyright_holder}\n"
  "License: Expat\n"
  "${license_text}\n")

# The changelog's latest entry is the version being built.
file(STRINGS ${changelog_file} changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^kesp \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "package/terminal/debian/changelog: the latest entry is \"${changelog_head}\", "
                      "not the version ${PROJECT_VERSION} being built")
endif()
configure_file(${changelog_file} ${KESP_DOC_DIR}/changelog COPYONLY)
add_custom_command(OUTPUT ${KESP_DOC_DIR}/changelog.gz
  COMMAND gzip -9nkf ${KESP_DOC_DIR}/changelog
  DEPENDS ${KESP_DOC_DIR}/changelog
  COMMENT "Compressing the changelog")

# The guide for users (cmake/user_guide.cmake): the README's parts for users
# as a page for a browser, README.html, which Debian leaves uncompressed so
# that its pictures show, and as text, README.md.gz.
find_program(KESP_CMARK cmark-gfm)
set(KESP_GUIDE_DIR ${KESP_DOC_DIR}/guide)
set(guide_sources ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/cmake/user_guide.cmake
    ${CMAKE_SOURCE_DIR}/cmake/user_guide.html.in)
add_custom_command(OUTPUT ${KESP_GUIDE_DIR}/README.html ${KESP_GUIDE_DIR}/README.md.gz
  COMMAND ${CMAKE_COMMAND} -DREADME=${CMAKE_SOURCE_DIR}/README.md -DPAGE=${CMAKE_SOURCE_DIR}/cmake/user_guide.html.in
          -DGUIDE=${KESP_GUIDE_DIR} -DCMARK=${KESP_CMARK} -P ${CMAKE_SOURCE_DIR}/cmake/user_guide.cmake
  COMMAND gzip -9nkf ${KESP_GUIDE_DIR}/README.md
  DEPENDS ${guide_sources}
  COMMENT "Making the guide for users from the README")

add_custom_target(package_documents ALL DEPENDS ${KESP_DOC_DIR}/changelog.gz ${KESP_GUIDE_DIR}/README.html
                                                ${KESP_GUIDE_DIR}/README.md.gz)

install(FILES ${KESP_DOC_DIR}/copyright ${KESP_DOC_DIR}/changelog.gz ${KESP_GUIDE_DIR}/README.html
              ${KESP_GUIDE_DIR}/README.md.gz DESTINATION ${KESP_DOCUMENTS_DIR})
