# The files the game ships with, and how `cmake --install` lays the game out:
#   bin/missiondrive
#   share/missiondrive/fonts/      DejaVu Sans, regular and bold, with its licence (MD_BUNDLE_FONTS only)
#   share/missiondrive/sounds/, textures/   the files of data/sounds and data/textures, if any
#   share/applications/missiondrive.desktop
#   share/icons/hicolor/scalable/apps/missiondrive.svg
#   share/metainfo/io.github.missiondrive.missiondrive.metainfo.xml   (AppStream)
#   share/man/man6/missiondrive.6
# The level files and the build settings are built into the executable. The game finds
# share/missiondrive from its executable (engine/services/shipped_files.hpp); the build makes the
# same folder in the build tree, beside build/app, so a built game finds it the same way.
include(GNUInstallDirs)

set(md_shipped_subdir ${CMAKE_INSTALL_DATADIR}/missiondrive)
file(RELATIVE_PATH md_shipped_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/missiondrive)
target_compile_definitions(md_services PRIVATE MD_SHIPPED_FROM_BIN="${md_shipped_from_bin}")
cmake_path(SET md_shipped_stage NORMALIZE "${CMAKE_BINARY_DIR}/app/${md_shipped_from_bin}")

# The UI's font is the system's (Debian: fonts-dejavu-core). A build for a system without it
# carries a copy: -DMD_BUNDLE_FONTS=ON copies the faces found at MD_FONT_DIR with their licence.
option(MD_BUNDLE_FONTS "Ship a copy of the DejaVu fonts in share/missiondrive/fonts" OFF)
set(MD_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu faces to ship are")
set(md_shipped_sources)
set(md_shipped_names)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
  if(MD_BUNDLE_FONTS AND EXISTS ${MD_FONT_DIR}/${face})
    list(APPEND md_shipped_sources ${MD_FONT_DIR}/${face})
    list(APPEND md_shipped_names fonts/${face})
  elseif(MD_BUNDLE_FONTS OR NOT EXISTS /usr/share/fonts/truetype/dejavu/${face})
    message(WARNING "${face} is missing (Debian: fonts-dejavu-core; scripts/setup.sh installs it): the game will have no text")
  endif()
endforeach()
if(MD_BUNDLE_FONTS AND EXISTS /usr/share/doc/fonts-dejavu-core/copyright)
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

# The AppStream metainfo and the manual page carry the project's version and its release date.
set(MD_RELEASE_DATE 2027-01-04)
set(md_metainfo ${CMAKE_BINARY_DIR}/data/io.github.missiondrive.missiondrive.metainfo.xml)
set(md_manpage ${CMAKE_BINARY_DIR}/data/missiondrive.6)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/missiondrive.metainfo.xml.in ${md_metainfo} @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/data/desktop/missiondrive.6.in ${md_manpage} @ONLY)
install(FILES ${md_metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${md_manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
