#!/usr/bin/env bash
# Set-up, build, run, test and packaging of zumbo on Debian 12, from nothing but bash and apt-get.
#
#   ./zumbo.sh run            install what is missing, build (Release) and start the program
#   ./zumbo.sh test           install what is missing, make the package, run the Qt linter, build
#                             with the sanitizers (warnings are errors), run every test
#   ./zumbo.sh lint           clazy, Qt's own linter, over src/: any warning fails
#   ./zumbo.sh quick          the quick loop: the offscreen tests of the sanitizer build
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
  # Compiler, Qt and the libraries the build looks for (xkbcommon keeps configure quiet); Ninja,
  # lld and ccache make builds faster, and ccache keeps compiled files across clean builds.
  [build]="cmake g++ make ninja-build lld ccache pkgconf qt6-base-dev qt6-base-dev-tools
           qt6-qpa-plugins libgl-dev libxkbcommon-dev fonts-dejavu-core libespeak-ng-dev
           espeak-ng-data"
  # Qt's own linter.
  [lint]="clazy"
  # The sanitizer build of the tests compiles with clang, which reads the precompiled Qt headers
  # lazily and compiles the tests in half the processor time that GCC takes: clang, its sanitizer
  # run-time libraries, and llvm-symbolizer, which puts file and line in the sanitizers' reports.
  [sanitize]="clang libclang-rt-14-dev llvm"
  # The tests that drive a real X server and window manager, and find the program's controls where
  # it reports them to assistive technology (a private D-Bus session with the AT-SPI bus).
  [x11]="xvfb openbox libx11-dev libxtst-dev dbus-daemon at-spi2-core"
  # Building the Debian package, and checking it.
  [package]="dpkg-dev file librsvg2-bin"
  [check]="lintian desktop-file-utils appstream"
)
declare -A GROUPS_OF=(
  [run]="build"
  [test]="build sanitize x11 package check lint"
  [lint]="build lint"
  [quick]="build sanitize x11"
  [package]="build package"
  [package-check]="build package check"
  [bench]="build x11"
)

JOBS=$(nproc)
BUILD=build TEST_BUILD=build-test TSAN_BUILD=build-tsan PKG_BUILD=build-pkg BENCH_BUILD=build-bench
LINT_BUILD=build-lint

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

# A new build folder is made for Ninja; one made before keeps the generator it has.
configure() {
  local generator=()
  if [[ ! -f $1/CMakeCache.txt ]] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
  fi
  cmake -S . -B "$1" "${generator[@]}" "${@:2}"
}

# The Release package that users install, built with Debian's hardening flags:
# zumbo_<version>_<arch>.deb in build-pkg.
# Arguments: more options for CMake.
make_package() {
  configure $PKG_BUILD -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF -DZUMBO_DEBIAN_FLAGS=ON \
    -DZUMBO_PRECOMPILED_HEADERS=OFF "$@"
  cmake --build $PKG_BUILD -j "$JOBS"
  rm -f $PKG_BUILD/zumbo_*.deb
  (cd $PKG_BUILD && cpack)
}

# The sanitizer build of ./zumbo.sh test, with the desktop tests, compiled with clang (the package
# is compiled with GCC, so both compilers' warnings count). The test builds keep line tables only
# (-g1): the sanitizers' reports still name file and line, and compiling and linking take less
# time than with full debugging information. The benchmark of the exercises is compiled here too,
# so that a change to the windows that breaks it shows at once.
configure_test_build() {
  configure $TEST_BUILD -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZUMBO_SANITIZE=ON -DZUMBO_WERROR=ON -DZUMBO_DESKTOP_TESTS=ON \
    -DZUMBO_BENCH=ON -DZUMBO_PACKAGE_DIR="$PWD/$PKG_BUILD"
}

# clazy at its default level over every source file of src/, warnings as errors. clazy only reads
# the code: build-lint is configured for clang (through clazy) and builds nothing but the
# precompiled Qt headers that its compile commands name. For each file, clazy walks all of Qt's
# declarations, which takes longer than the file itself: so it reads the files of one library
# together, through one file that includes them all (they compile together in every build: each
# library is one file there too).
lint() {
  configure $LINT_BUILD -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_COMPILER=clazy -DZUMBO_TESTS=OFF \
    -DZUMBO_WERROR=ON -DZUMBO_UNITY_BUILD=OFF >/dev/null
  cmake --build $LINT_BUILD -j "$JOBS" --target zumbo_qtheaders_core zumbo_qtheaders_widgets
  local together=$LINT_BUILD/together
  rm -rf $together
  mkdir -p $together
  lint_groups "$PWD/src" "$PWD/$together" <$LINT_BUILD/compile_commands.json \
    >$together/compile_commands.json
  # Every source file of src/ is read, or the lint fails.
  local read all
  read=$(cat $together/*.files | sort -u | wc -l)
  all=$(find src -name '*.cpp' | wc -l)
  if [[ $read -ne $all ]]; then
    echo "zumbo.sh lint: the compile commands name $read of the $all files of src/" >&2
    return 1
  fi
  export LINT_BUILD together
  export -f lint_library
  # $0 is the file that xargs hands to the bash it starts.
  # shellcheck disable=SC2016
  if ! find $together -name '*.files' -print0 | sort -z |
    xargs -0 -n 1 -P "$JOBS" bash -c 'lint_library "$0"'; then
    echo "zumbo.sh lint: clazy or the compiler warns (above)" >&2
    return 1
  fi
  echo "clazy: no warnings in src/"
}

# Reads compile_commands.json and groups the files under $1 by the target they are compiled for.
# For each target, $2/<target>.files lists its files; a target with more than one file also gets
# $2/<target>.cpp, which includes them all, and its entry on standard output, a compilation
# database of those files with the flags of their target.
lint_groups() {
  awk -v src="$1/" -v dir="$2" '
    function replaced(text, old, new,   at) {
      at = index(text, old)
      return substr(text, 1, at - 1) new substr(text, at + length(old))
    }
    /^  "command": / { command = $0; sub(/,$/, "", command) }
    /^  "file": / {
      file = $0
      sub(/^  "file": "/, "", file)
      sub(/"$/, "", file)
      if (index(file, src) != 1) next
      target = command
      sub(/.* -o CMakeFiles\//, "", target)
      sub(/\.dir\/.*/, "", target)
      if (!(target in first)) { first[target] = file; firstCommand[target] = command }
      print file > (dir "/" target ".files")
      print "#include \"" file "\"" > (dir "/" target ".cpp")
      ++count[target]
    }
    END {
      printf "["
      separator = ""
      for (target in count) {
        close(dir "/" target ".cpp")
        if (count[target] < 2) { system("rm " dir "/" target ".cpp"); continue }
        unity = dir "/" target ".cpp"
        printf "%s\n{\n  \"directory\": \"%s\",\n%s,\n  \"file\": \"%s\"\n}", separator,
          dir, replaced(firstCommand[target], first[target], unity), unity
        separator = ","
      }
      print "\n]"
    }'
}

# clazy over the files that $1 lists: through the file that includes them all when they are more
# than one. The warnings name the library's own files.
lint_library() {
  local unity=${1%.files}.cpp
  if [[ -f $unity ]]; then
    clazy-standalone -p "$together" "$unity"
  else
    xargs clazy-standalone -p "$LINT_BUILD" <"$1"
  fi
}

case ${1:-} in
  run)
    install_packages run
    configure $BUILD -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF -DZUMBO_PRECOMPILED_HEADERS=OFF
    cmake --build $BUILD -j "$JOBS" --target zumbo
    exec ./$BUILD/zumbo
    ;;
  test)
    install_packages test
    status=0
    lint || status=1
    # tst_package checks the package as users get it. GCC's warnings are errors here, as clang's
    # are in the sanitizer build.
    make_package -DZUMBO_WERROR=ON
    # Every test with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer: the
    # offscreen tiers and the desktop tier side by side.
    configure_test_build
    cmake --build $TEST_BUILD -j "$JOBS"
    (cd $TEST_BUILD && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS") || status=1
    # The speech runs on a thread of its own: its tests again with ThreadSanitizer.
    # GCC's ThreadSanitizer: clang 14's stops at Qt's way of starting a process (clone).
    configure $TSAN_BUILD -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZUMBO_TSAN=ON \
      -DZUMBO_WERROR=ON -DZUMBO_DESKTOP_TESTS=OFF -DZUMBO_PRECOMPILED_HEADERS=OFF
    cmake --build $TSAN_BUILD -j "$JOBS" --target tests_speech
    (cd $TSAN_BUILD && ctest -L speech --output-on-failure) || status=1
    exit $status
    ;;
  lint)
    install_packages lint
    lint
    ;;
  quick)
    # The offscreen tests in the sanitizer build of ./zumbo.sh test, without the desktop tests
    # and the check of the package.
    install_packages quick
    configure_test_build
    cmake --build $TEST_BUILD -j "$JOBS" --target tests_offscreen
    cd $TEST_BUILD && ctest -LE desktop -E '^tst_package$' --output-on-failure -j "$JOBS"
    ;;
  package | package-check)
    install_packages "$1"
    make_package -DZUMBO_WERROR=OFF
    deb=$(ls $PKG_BUILD/zumbo_*.deb)
    echo "$deb"
    if [[ $1 == package-check ]]; then
      stage=$PKG_BUILD/stage
      rm -rf $stage
      dpkg-deb -x "$deb" $stage
      desktop-file-validate $stage/usr/share/applications/org.example.zumbo.desktop
      appstreamcli validate --no-net --pedantic $stage/usr/share/metainfo/org.example.zumbo.metainfo.xml
      appstreamcli validate-tree --no-net --pedantic $stage
      # Errors fail the check, and so does any hardening tag (those are informational); the
      # tags left are explained in cmake/Install.cmake.
      lintian --fail-on error --info --display-info "$deb" | tee $PKG_BUILD/lintian.log
      if grep -q 'hardening-' $PKG_BUILD/lintian.log; then
        echo "zumbo.sh package-check: the binary lacks some of Debian's hardening (above)" >&2
        exit 1
      fi
    fi
    ;;
  bench)
    install_packages bench
    configure $BENCH_BUILD -DCMAKE_BUILD_TYPE=Release -DZUMBO_TESTS=OFF -DZUMBO_BENCH=ON
    cmake --build $BENCH_BUILD --target zumbo exercises -j "$JOBS"
    cmake -S bench -B $BENCH_BUILD/bench -DCMAKE_BUILD_TYPE=Release
    cmake --build $BENCH_BUILD/bench -j "$JOBS"
    bench/startup.sh ${2:+-b "$2"} \
      $BENCH_BUILD/zumbo $BENCH_BUILD/bench/minimal $BENCH_BUILD/bench/firstmap
    QT_QPA_PLATFORM=offscreen $BENCH_BUILD/exercises
    ;;
  clean)
    rm -rf $BUILD $TEST_BUILD $TSAN_BUILD $PKG_BUILD $BENCH_BUILD $LINT_BUILD
    ;;
  *)
    sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
    exit 2
    ;;
esac
