# Debian packages, sourced by the scripts beside this file.
# To build and run the program:
build_packages=(g++ make cmake qt6-base-dev qt6-qpa-plugins libqt6svg6 qt6-translations-l10n
    fonts-liberation)
# To run the tests as well: a private X server with a window manager and its tools
# (xprop, xwininfo), a user's hands, screenshots, clang with libFuzzer, the validators of
# the desktop files, the Debian package tools (with file, which CPack needs to find the
# libraries linked), and the accessibility bus with its Python client.
test_packages=(xvfb openbox x11-utils xdotool imagemagick libx11-dev clang libclang-rt-dev
    desktop-file-utils appstream dpkg-dev file dbus-daemon at-spi2-core python3-pyatspi)
