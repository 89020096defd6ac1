#!/bin/sh
# Names the Debian package to install for each missing build or test
# prerequisite. With --missing it prints just the package names (for CI).
missing=""
need() { command -v "$1" >/dev/null 2>&1 || missing="$missing $2"; }
need cmake cmake
need ninja ninja-build
need g++ g++
need tmux tmux
need python3 python3
[ -f /usr/include/ncursesw/curses.h ] || missing="$missing libncurses-dev"
[ -f /usr/include/gtest/gtest.h ] || missing="$missing libgtest-dev"
# The browser edition: emscripten, whose optimiser needs Debian's acorn, the
# monospaced face the site ships, node and npm for its tests and chromium to
# run them in.
need emcc emscripten
[ -d /usr/share/nodejs/acorn ] || missing="$missing node-acorn"
[ -f /usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf ] || missing="$missing fonts-dejavu-core"
need node nodejs
need npm npm
need chromium chromium
if [ "${1:-}" = "--missing" ]; then
  echo $missing
  exit 0
fi
if [ -n "$missing" ]; then
  echo "Missing prerequisites. Install them with:" >&2
  echo "  apt-get install$missing" >&2
  exit 1
fi
