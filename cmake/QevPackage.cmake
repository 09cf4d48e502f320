# `cpack -G DEB` in a build folder (scripts/package does all of it) packs what
# `cmake --install` lays out under /usr into a Debian package.

set(CPACK_PACKAGE_NAME qevoltrek)
set(CPACK_PACKAGE_VENDOR Pellwick)
set(CPACK_PACKAGE_CONTACT "Pellwick <info@pellwick.jp>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guide-map editor with a Japanese user interface")
set(CPACK_PACKAGE_HOMEPAGE_URL https://pellwick.jp/)
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The synopsis is CPACK_PACKAGE_DESCRIPTION_SUMMARY; CPack indents these lines and turns the
# empty one into the paragraph mark.
set(CPACK_PACKAGE_DESCRIPTION
    "Composes a simple guide map, the map that shows the way on a flyer, a
school notice or a shop's web page, on a grid of 32-pixel cells: tiles
from a palette, map symbols and road-number plates laid over them,
outlined text, filled cells and pictures. Maps are saved as BMP files,
exported as PNG, copied to the clipboard, previewed and printed.

The qesendkey command drives the editor with key commands from scripts
and other programs.")

# The shared libraries every executable and the printing module link (Qt, the C++ runtime,
# xcb) are found by dpkg-shlibdeps. libqt6gui6 found that way also holds the xcb platform
# plugin and the GIF, icon and JPEG readers; libqt6printsupport6 holds the CUPS printer
# plugin. What the editor needs without linking it is named here:
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(depends
    # the fonts that stand in for the Japanese font names the editor draws and stamps with
    fonts-ipafont-gothic fonts-ipafont-mincho)
set(recommends
    # the hand-made bitmap Gothic with its bold that small stamped Japanese is drawn with
    # (Debian lets no package depend on an X font package; without it stamps are drawn with
    # the scalable Gothic)
    xfonts-efont-unicode xfonts-efont-unicode-ib
    # Qt's Japanese texts for the standard dialogs (open file, colour, page set-up)
    qt6-translations-l10n
    # opening the manual, the home page and exported PNG files with the desktop's programs
    xdg-utils
    # running on Wayland itself in a session without X11
    qt6-wayland)
set(suggests
    # printing goes through CUPS; a paint program takes the PNG export to edit
    cups "kolourpaint | pinta | mtpaint | gimp")
list(JOIN depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN recommends ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
list(JOIN suggests ", " CPACK_DEBIAN_PACKAGE_SUGGESTS)

include(CPack)
