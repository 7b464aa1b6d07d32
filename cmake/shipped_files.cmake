# The files the game ships with, and how `cmake --install` lays the game out:
#   bin/missiondrive
#   share/missiondrive/fonts/      DejaVu Sans, regular and bold, with its licence
#   share/missiondrive/sounds/, textures/   the files of data/sounds and data/textures, if any
#   share/applications/missiondrive.desktop
#   share/icons/hicolor/scalable/apps/missiondrive.svg
# The level files and the build settings are built into the executable. The game finds
# share/missiondrive from its executable (engine/services/shipped_files.hpp); the build makes the
# same folder in the build tree, beside build/app, so a built game finds it the same way.
include(GNUInstallDirs)

set(md_shipped_subdir ${CMAKE_INSTALL_DATADIR}/missiondrive)
file(RELATIVE_PATH md_shipped_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/missiondrive)
target_compile_definitions(md_services PRIVATE MD_SHIPPED_FROM_BIN="${md_shipped_from_bin}")
cmake_path(SET md_shipped_stage NORMALIZE "${CMAKE_BINARY_DIR}/app/${md_shipped_from_bin}")

# The UI's font, copied from the system's (fonts-dejavu-core) so that the game carries it.
set(md_font_dir /usr/share/fonts/truetype/dejavu)
set(md_shipped_sources)
set(md_shipped_names)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(EXISTS ${md_font_dir}/${face})
    list(APPEND md_shipped_sources ${md_font_dir}/${face})
    list(APPEND md_shipped_names fonts/${face})
  else()
    message(WARNING "${md_font_dir}/${face} is missing (scripts/setup.sh installs it): the game will have no text")
  endif()
endforeach()
if(EXISTS /usr/share/doc/fonts-dejavu-core/copyright)
  list(APPEND md_shipped_sources /usr/share/doc/fonts-dejavu-core/copyright)
  list(APPEND md_shipped_names fonts/LICENSE)
endif()
foreach(folder sounds textures)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/${folder}/*)
  foreach(file IN LISTS found)
    file(RELATIVE_PATH name ${CMAKE_SOURCE_DIR}/data ${file})
    list(APPEND md_shipped_sources ${file})
    list(APPEND md_shipped_names ${name})
  endforeach()
endforeach()

set(md_shipped_outputs)
foreach(src name IN ZIP_LISTS md_shipped_sources md_shipped_names)
  set(out ${md_shipped_stage}/${name})
  add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${src} ${out} DEPENDS ${src} VERBATIM)
  list(APPEND md_shipped_outputs ${out})
endforeach()
file(MAKE_DIRECTORY ${md_shipped_stage})
add_custom_target(md_shipped_files ALL DEPENDS ${md_shipped_outputs})
add_dependencies(missiondrive md_shipped_files)

install(DIRECTORY ${md_shipped_stage}/ DESTINATION ${md_shipped_subdir})
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/missiondrive.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/desktop/missiondrive.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
