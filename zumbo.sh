#!/usr/bin/env bash
# Set-up, build, run, test and packaging of zumbo on Debian 12, from nothing but bash and apt-get.
#
#   ./zumbo.sh run            install what is missing, build (Release) and start the program
#   ./zumbo.sh test           install what is missing, make the package, build with the sanitizers
#                             (warnings are errors), run every test
#   ./zumbo.sh package        the Debian package zumbo_<version>_<arch>.deb in build-pkg/
#   ./zumbo.sh package-check  the package, then lintian and the launcher and metadata validators
#   ./zumbo.sh bench [BEFORE] start-up, memory and answer timings (see bench/README.md)
#   ./zumbo.sh clean          remove the build folders
#
# Missing packages are installed with apt-get: directly as root, through sudo otherwise. Without
# either, the script stops before doing anything and names the command to run as root.
set -euo pipefail
cd "$(dirname "$0")"

# The Debian packages each command needs; a command's list is the union of the groups it names.
declare -A PACKAGES=(
  # Compiler, Qt and the libraries the build looks for (xkbcommon keeps configure quiet).
  [build]="cmake g++ make pkgconf qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev
           libxkbcommon-dev fonts-dejavu-core libespeak-ng-dev espeak-ng-data"
  # The tests that drive a real X server and window manager.
  [x11]="xvfb openbox libx11-dev libxtst-dev"
  # Building the Debian package, and checking it.
  [package]="dpkg-dev file librsvg2-bin"
  [check]="lintian desktop-file-utils appstream"
)
declare -A GROUPS_OF=(
  [run]="build"
  [test]="build x11 package check"
  [package]="build package"
  [package-check]="build package check"
  [bench]="build x11"
)

JOBS=$(nproc)
BUILD=build TEST_BUILD=build-test TSAN_BUILD=build-tsan PKG_BUILD=build-pkg BENCH_BUILD=build-bench

# One package a line; the lists are split into words on purpose.
# shellcheck disable=SC2086
packages_for() {
  local group
  for group in ${GROUPS_OF[$1]}; do
    printf '%s\n' ${PACKAGES[$group]}
  done
}

# Reads package names, one a line, and writes those not installed.
missing_packages() {
  local package
  while read -r package; do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' ||
      echo "$package"
  done
}

install_packages() {
  local missing
  missing=$(packages_for "$1" | sort -u | missing_packages | tr '\n' ' ')
  missing=${missing% }
  [[ -z $missing ]] && return
  local install="apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing"
  local as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
      echo "zumbo.sh: missing packages need root to install and sudo is not available;" \
        "run as root: su -c '$install', then run ./zumbo.sh $1 again" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing: $missing"
  "${as_root[@]}" sh -c "$install"
}

configure() {
  cmake -S . -B "$1" "${@:2}"
}

# The Release package that users install: zumbo_<version>_<arch>.deb in build-pkg.
make_package() {
  configure $PKG_BUILD -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF
  cmake --build $PKG_BUILD -j "$JOBS"
  rm -f $PKG_BUILD/zumbo_*.deb
  (cd $PKG_BUILD && cpack)
}

case ${1:-} in
  run)
    install_packages run
    configure $BUILD -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF
    cmake --build $BUILD -j "$JOBS" --target zumbo
    exec ./$BUILD/zumbo
    ;;
  test)
    install_packages test
    # tst_package checks the package as users get it.
    make_package
    status=0
    # Every test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: the
    # offscreen tiers and the desktop tier side by side.
    configure $TEST_BUILD -DCMAKE_BUILD_TYPE=Debug -DZUMBO_SANITIZE=ON -DZUMBO_WERROR=ON \
      -DZUMBO_DESKTOP_TESTS=ON -DZUMBO_PACKAGE_DIR="$PWD/$PKG_BUILD"
    cmake --build $TEST_BUILD -j "$JOBS"
    (cd $TEST_BUILD && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS") || status=1
    # The speech runs on a thread of its own: its tests again with ThreadSanitizer.
    configure $TSAN_BUILD -DCMAKE_BUILD_TYPE=Debug -DZUMBO_TSAN=ON -DZUMBO_WERROR=ON \
      -DZUMBO_DESKTOP_TESTS=OFF
    cmake --build $TSAN_BUILD -j "$JOBS" --target tests_speech
    (cd $TSAN_BUILD && ctest -L speech --output-on-failure) || status=1
    exit $status
    ;;
  package | package-check)
    install_packages "$1"
    make_package
    deb=$(ls $PKG_BUILD/zumbo_*.deb)
    echo "$deb"
    if [[ $1 == package-check ]]; then
      stage=$PKG_BUILD/stage
      rm -rf $stage
      dpkg-deb -x "$deb" $stage
      desktop-file-validate $stage/usr/share/applications/org.example.zumbo.desktop
      appstreamcli validate --no-net --pedantic $stage/usr/share/metainfo/org.example.zumbo.metainfo.xml
      appstreamcli validate-tree --no-net --pedantic $stage
      # Errors fail the check; the warnings left are explained in cmake/Install.cmake.
      lintian --fail-on error --info "$deb"
    fi
    ;;
  bench)
    install_packages bench
    configure $BENCH_BUILD -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF -DZUMBO_BENCH=ON
    cmake --build $BENCH_BUILD --target zumbo exercises -j "$JOBS"
    configure $BENCH_BUILD/bench -DCMAKE_BUILD_TYPE=Release
    cmake --build $BENCH_BUILD/bench -j "$JOBS"
    bench/startup.sh ${2:+-b "$2"} \
      $BENCH_BUILD/zumbo $BENCH_BUILD/bench/minimal $BENCH_BUILD/bench/firstmap
    QT_QPA_PLATFORM=offscreen $BENCH_BUILD/exercises
    ;;
  clean)
    rm -rf $BUILD $TEST_BUILD $TSAN_BUILD $PKG_BUILD $BENCH_BUILD
    ;;
  *)
    sed -n '2,10s/^# \{0,1\}//p' "$0" >&2
    exit 2
    ;;
esac
