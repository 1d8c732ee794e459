# Installs the desktop component into an empty prefix and validates what a desktop will find
# there: the entry, the metainfo that launches it and the icon that both name.
# Variables: BUILD_DIR, PREFIX, DESKTOP_FILE_VALIDATE (may be empty), APPSTREAMCLI (may be empty).

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop
                        --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

file(GLOB entries ${PREFIX}/share/applications/*.desktop)
file(GLOB metainfos ${PREFIX}/share/metainfo/*.metainfo.xml)
list(LENGTH entries entry_count)
list(LENGTH metainfos metainfo_count)
if(NOT entry_count EQUAL 1 OR NOT metainfo_count EQUAL 1)
  message(FATAL_ERROR "expected one desktop entry and one metainfo file, got: ${entries} ${metainfos}")
endif()

# The icon the entry names is the icon installed.
file(STRINGS ${entries} icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
set(icon ${PREFIX}/share/icons/hicolor/32x32/apps/${icon_name}.png)
if(icon_name STREQUAL "" OR NOT EXISTS ${icon})
  message(FATAL_ERROR "the entry names icon '${icon_name}', not installed as ${icon}")
endif()

if(DESKTOP_FILE_VALIDATE)
  # Hints are suggestions; warnings and errors fail the test.
  execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} --no-hints ${entries}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "desktop-file-validate (${result}):\n${output}")
  endif()
endif()

if(APPSTREAMCLI)
  # validate-tree also checks that the launchable entry is installed beside the metainfo. The
  # validator does not know the ".example" top-level domain of the component id: a remark only.
  execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict
                          --override=cid-maybe-not-rdns=pedantic ${PREFIX}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "appstreamcli validate-tree (${result}):\n${output}")
  endif()
endif()
