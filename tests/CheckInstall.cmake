# Run by CTest (install_validates): installs the build into a temporary prefix and checks the
# package as a software centre and a desktop see it: the desktop entry (desktop-file-validate),
# the AppStream description (appstreamcli, without the network), and every file in its place.
# Arguments: BUILD, SOURCE, PREFIX, VERSION, DESKTOP_FILE_VALIDATE, APPSTREAMCLI.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(run_code "${code}" PARENT_SCOPE)
  set(run_out "${out}${err}" PARENT_SCOPE)
endfunction()

foreach(tool DESKTOP_FILE_VALIDATE APPSTREAMCLI)
  if(NOT EXISTS "${${tool}}")
    message(FATAL_ERROR "${tool} not found: tools/setup.sh --tests installs desktop-file-utils and appstream")
  endif()
endforeach()

file(REMOVE_RECURSE "${PREFIX}")
run("${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}")
if(NOT run_code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${run_out}")
endif()

set(desktop "${PREFIX}/share/applications/tanglery.desktop")
set(metainfo "${PREFIX}/share/metainfo/org.example.tanglery.metainfo.xml")
set(expected bin/tanglery share/man/man6/tanglery.6 share/doc/tanglery/LICENSE share/tanglery/title.png
             share/tanglery/laugh.wav share/icons/hicolor/scalable/apps/tanglery.svg)
foreach(size 16 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/tanglery.png)
endforeach()
foreach(file ${expected})
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The icons once, in the theme: none in the data folder.
file(GLOB stray "${PREFIX}/share/tanglery/icon*")
if(stray)
  message(FATAL_ERROR "icons in the data folder: ${stray}")
endif()

run("${DESKTOP_FILE_VALIDATE}" "${desktop}")
if(NOT run_code EQUAL 0 OR NOT run_out STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate ${desktop}: ${run_out}")
endif()
run("${APPSTREAMCLI}" validate --no-net "${metainfo}")
if(NOT run_code EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate --no-net ${metainfo}: ${run_out}")
endif()
run("${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}")
if(NOT run_code EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree --no-net ${PREFIX}: ${run_out}")
endif()

# The description names the desktop entry, the game's licence, its version, and screenshots kept
# in the repository.
file(READ "${metainfo}" meta)
string(FIND "${meta}" "<launchable type=\"desktop-id\">tanglery.desktop</launchable>" at)
if(at LESS 0)
  message(FATAL_ERROR "the metainfo does not name tanglery.desktop")
endif()
file(STRINGS "${SOURCE}/LICENSE" licence LIMIT_COUNT 1)
string(FIND "${meta}" "<project_license>MIT</project_license>" at)
if(NOT licence STREQUAL "MIT License" OR at LESS 0)
  message(FATAL_ERROR "the metainfo's project_license and LICENSE (${licence}) differ")
endif()
string(FIND "${meta}" "<release version=\"${VERSION}\"" at)
if(at LESS 0)
  message(FATAL_ERROR "the metainfo has no release ${VERSION}")
endif()
string(REGEX MATCHALL "/screenshots/[^<]+\\.png</image>" shots "${meta}")
if(NOT shots)
  message(FATAL_ERROR "the metainfo has no screenshots")
endif()
foreach(shot ${shots})
  string(REGEX REPLACE "^/screenshots/([^<]+)</image>$" "\\1" name "${shot}")
  if(NOT EXISTS "${SOURCE}/tools/screenshots/${name}")
    message(FATAL_ERROR "screenshot ${name} is not in tools/screenshots/")
  endif()
endforeach()

# The installed program answers without a display.
run("${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
    "${PREFIX}/bin/tanglery" --version)
if(NOT run_code EQUAL 0 OR NOT run_out STREQUAL "tanglery ${VERSION}\n")
  message(FATAL_ERROR "installed tanglery --version: ${run_code} ${run_out}")
endif()

file(REMOVE_RECURSE "${PREFIX}")
