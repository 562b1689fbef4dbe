# make package: a Debian package of everything make install lays out, under
# /usr. dpkg-shlibdeps fills in Depends from the libraries the programs
# really link, so the list follows Qt and the system without being kept by
# hand.
set(CPACK_GENERATOR DEB)
# The description below holds quotes; written into CPackConfig.cmake as they are.
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME lintara)
set(CPACK_PACKAGE_CONTACT "Lintara developers <lintara@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "http://example.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tidies quoted Traditional Chinese e-mail")
set(CPACK_PACKAGE_DESCRIPTION
  "Lintara strips the \"> \" quote markers from a letter that has been replied to or
forwarded several times, and joins the short left-over lines the mail programs
on the way have broken off, without ever splitting a Chinese character.

The package holds the window (lintara) and the same cleaning as a pipe filter
for editors and scripts (lintara-clean), in UTF-8, Big5 or any encoding iconv
knows.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION mail)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not libraries but still wanted at run time: a Ming typeface for the
# window's Chinese text, and Qt's Wayland platform for desktops without
# XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-arphic-uming | fonts-noto-cjk, qt6-wayland")

include(CPack)
