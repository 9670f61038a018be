#!/usr/bin/env bash
# VEK Control: set up, build, and run the program or its tests.
#   ./build.sh run       install what is missing, build the program, start it in build/run
#   ./build.sh test      install what is missing, build, run every test (no display needed)
#   ./build.sh sanitize  the same tests, built with AddressSanitizer and
#                        UndefinedBehaviorSanitizer in build-sanitize
set -euo pipefail
cd "$(dirname "$0")"

# qttranslations5-l10n: Qt's own dialogs in the program's languages.
# fonts-dejavu-core: a second font family that the text-fit test measures with.
# xvfb, openbox, xdotool, libx11-dev, libxcb1-dev: the tests that run the
# program in a real X session under a window manager and type into it with
# real X events.
# fluxbox: the second window manager of those tests; where the keyboard goes
# when a window closes differs between window managers.
PACKAGES="cmake make g++ qtbase5-dev qttools5-dev qttools5-dev-tools libqt5serialport5-dev fonts-liberation fontconfig
  qttranslations5-l10n fonts-dejavu-core xvfb openbox xdotool libx11-dev libxcb1-dev fluxbox"

install_missing() {
  local missing=()
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# build <build dir> [cmake build options...]
build() {
  local dir="$1"
  shift
  install_missing
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${CONFIGURE[@]}" >/dev/null
  cmake --build "$dir" -j "$(nproc)" "$@"
}

run_tests() {
  cd "$1"
  QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
}

CONFIGURE=()
case "${1:-}" in
  run)
    # The program needs a screen: say so now rather than after the build. A
    # Qt platform named in QT_QPA_PLATFORM (vnc, wayland, eglfs, linuxfb ...)
    # brings its own and is left to work; a display that cannot be opened is
    # told by the program itself.
    if [ "$(uname -s)" = Linux ] && [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: the program needs a graphical session, and neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from the desktop's terminal. (./build.sh test needs none.)" >&2
      exit 1
    fi
    build build --target vek-control
    # The program keeps lang.ini, file.ini and opr.ini in its working
    # directory; build/run keeps them out of the checkout.
    mkdir -p build/run
    cd build/run
    exec ../vek-control
    ;;
  test)
    build build
    run_tests build
    ;;
  sanitize)
    CONFIGURE=("-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
               "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined"
               "-DVEK_TEST_TIMEOUT=1500")
    build build-sanitize
    # LeakSanitizer is off: Qt keeps some allocations until exit on purpose.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:${ASAN_OPTIONS:-}"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
    run_tests build-sanitize
    ;;
  *)
    echo "usage: $0 run|test|sanitize" >&2
    exit 2
    ;;
esac
