# Debian packages, sourced by the scripts beside this file.
# To build and run the program:
build_packages=(g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-liberation)
# To run the tests as well: a private X server, a user's hands, screenshots, and clang
# with libFuzzer for the fuzz target.
test_packages=(xvfb xdotool imagemagick libx11-dev clang libclang-rt-dev)
