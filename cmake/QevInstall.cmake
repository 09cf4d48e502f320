# `cmake --install BUILD --prefix P` lays the editor out as desktop software:
#
#   P/lib/qevoltrek/        the program folder: qevoltrek, qesendkey, qevdecode, qevprint.so, the tile
#                           sheets and their cell names, the manual and its pictures. The editor takes its program
#                           folder from where its executable lies, so the settings folder of
#                           an installed editor is $XDG_CONFIG_HOME/qevoltrek.
#   P/bin/qevoltrek         a launcher that starts the editor in the program folder
#   P/bin/qesendkey         a link to the sender tool in the program folder
#   P/share/applications/   the desktop entry
#   P/share/metainfo/       the AppStream metainfo
#   P/share/icons/hicolor/  the application icon, as SVG and as PNG in four sizes
#   P/share/man/man1/       manual pages of both commands
#   P/share/doc/qevoltrek/  copyright and changelog

set(QEV_PROGRAM_FOLDER lib/qevoltrek)
set(QEV_APP_ID jp.pellwick.qevoltrek)
set(desktop_dir ${PROJECT_SOURCE_DIR}/assets/desktop)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${packaging_out})

install(TARGETS qevoltrek qesendkey qevdecode RUNTIME DESTINATION ${QEV_PROGRAM_FOLDER})
install(TARGETS qevprint LIBRARY DESTINATION ${QEV_PROGRAM_FOLDER})
# Each sheet with the names of its cells (the palette's tooltips).
foreach(sheet A0 A1 A2 A3 B0)
  install(FILES ${QEV_BIN_DIR}/amapicon${sheet}.bmp ${QEV_BIN_DIR}/amapicon${sheet}.txt
          DESTINATION ${QEV_PROGRAM_FOLDER})
endforeach()
install(FILES ${QEV_BIN_DIR}/voltrek.htm DESTINATION ${QEV_PROGRAM_FOLDER})
install(DIRECTORY ${QEV_BIN_DIR}/voltrek_img DESTINATION ${QEV_PROGRAM_FOLDER})

install(PROGRAMS ${desktop_dir}/launcher.sh DESTINATION bin RENAME qevoltrek)
file(CREATE_LINK ../${QEV_PROGRAM_FOLDER}/qesendkey ${packaging_out}/qesendkey SYMBOLIC)
install(FILES ${packaging_out}/qesendkey DESTINATION bin)

install(FILES ${desktop_dir}/${QEV_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${desktop_dir}/${QEV_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/assets/app-icon.svg
        DESTINATION share/icons/hicolor/scalable/apps RENAME ${QEV_APP_ID}.svg)

# The PNG icons are drawn from the same SVG at build time; manual pages and changelog are
# compressed as Debian wants them (gzip -9n: smallest, and no time stamp inside).
set(icon_sizes 48 64 128 256)
set(svgrender_arguments)
set(icon_pngs)
foreach(size IN LISTS icon_sizes)
  list(APPEND svgrender_arguments ${packaging_out}/icon-${size}.png ${size})
  list(APPEND icon_pngs ${packaging_out}/icon-${size}.png)
  install(FILES ${packaging_out}/icon-${size}.png
          DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${QEV_APP_ID}.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_pngs}
  COMMAND svgrender ${PROJECT_SOURCE_DIR}/assets/app-icon.svg ${svgrender_arguments}
  DEPENDS svgrender ${PROJECT_SOURCE_DIR}/assets/app-icon.svg
  COMMENT "Rendering the application icon"
  VERBATIM)

set(compressed)
foreach(source IN ITEMS qevoltrek.1 qesendkey.1 changelog)
  add_custom_command(
    OUTPUT ${packaging_out}/${source}.gz
    COMMAND gzip -9n -c ${desktop_dir}/${source} > ${packaging_out}/${source}.gz
    DEPENDS ${desktop_dir}/${source})
  list(APPEND compressed ${packaging_out}/${source}.gz)
endforeach()
install(FILES ${packaging_out}/qevoltrek.1.gz ${packaging_out}/qesendkey.1.gz
        DESTINATION share/man/man1)
install(FILES ${packaging_out}/changelog.gz ${desktop_dir}/copyright DESTINATION share/doc/qevoltrek)

add_custom_target(packaging_files ALL DEPENDS ${icon_pngs} ${compressed})
