# Installs the build into a fresh temporary prefix, checks the layout, and plays a scenario with
# the installed executable from inside that prefix, where neither the source tree nor the build
# tree is in reach. Run by CTest: cmake -DBUILD=... -DPREFIX=... -DSCRIPT=... -P install_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status})")
endif()

foreach(file bin/missiondrive share/applications/missiondrive.desktop
             share/icons/hicolor/scalable/apps/missiondrive.svg
             share/metainfo/io.github.missiondrive.missiondrive.metainfo.xml share/man/man6/missiondrive.6)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
# The fonts are the system's: a copy would duplicate its fonts package.
if(EXISTS ${PREFIX}/share/missiondrive/fonts)
  message(FATAL_ERROR "the install carries fonts of its own (only -DMD_BUNDLE_FONTS=ON should)")
endif()
file(STRINGS ${PREFIX}/share/applications/missiondrive.desktop entry)
foreach(line "Exec=missiondrive" "Icon=missiondrive" "Type=Application")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks \"${line}\"")
  endif()
endforeach()

# The scenario is copied in too, so the run reads nothing outside the prefix.
file(COPY ${SCRIPT} DESTINATION ${PREFIX}/play)
get_filename_component(script ${SCRIPT} NAME)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME HOME=${PREFIX}/home
    ${PREFIX}/bin/missiondrive --headless --data-dir ${PREFIX}/home/data --fresh-data --script ${script}
  WORKING_DIRECTORY ${PREFIX}/play
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
message("${out}${err}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the installed game failed the scenario (exit ${status})")
endif()
