# One Debian package of both episodes, made by CPack from the install:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-release && (cd build-release && cpack)
# Its runtime dependencies are worked out by dpkg-shlibdeps from the
# programs' own libraries; the programs are stripped.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lexiquest)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Lexiquest team")
set(CPACK_PACKAGE_CONTACT "The Lexiquest team <team@lexiquest.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "word game for children aged 4 to 10")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Zibby walks, climbs and jumps through twenty levels per episode. Behind\n\
each question mark hides a word: the child reads it and takes Zibby to\n\
the picture that matches it, while the Murkles try to stop him.\n\
Both episodes: lq3 (The Haunted House and Beyond) and lq2 (Into the\n\
Caves), each with its own menu entry.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${LQ_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)  # a Debian package installs there, whatever the build's prefix
include(CPack)
