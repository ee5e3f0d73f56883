#!/usr/bin/env bash
# Pondera on a fresh Debian 12 machine.
#   ./pondera.sh        installs what is missing, builds, and starts Pondera
#   ./pondera.sh test   the same set-up, then the whole test suite headless:
#                       a normal build, a build with AddressSanitizer and
#                       UndefinedBehaviorSanitizer, and a bounded fuzz run of
#                       the file readers. The three builds treat compiler
#                       warnings as errors, and clang-tidy checks the
#                       program's changed sources. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)
jobs=${PONDERA_JOBS:-2}

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-multimedia-dev libgif-dev
  qt6-httpserver-dev qt6-websockets-dev libqrencode-dev
  fonts-dejavu-core fonts-comic-neue
  libbenchmark-dev clang libclang-rt-14-dev clang-format clang-tidy
  poppler-utils
  chromium chromium-driver python3-selenium
  desktop-file-utils libxml2-utils shared-mime-info appstream
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# Every C++ file of the program, its tests and tools is laid out as
# .clang-format says; lists the files that are not, and fails.
check_format() {
  local files=()
  if git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    mapfile -t files < <(git -C "$root" ls-files -- '*.cpp' '*.h')
  else
    mapfile -t files < <(cd "$root" && find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' | sort)
  fi
  local report
  if ! report=$(cd "$root" && clang-format --dry-run --Werror "${files[@]}" 2>&1); then
    echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
    printf '%s\n' "$report" | sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error:.*/  \1/p' | sort -u >&2
    return 1
  fi
  echo "${#files[@]} C++ files formatted as .clang-format says"
}

# The program's sources changed on this branch pass the checks .clang-tidy
# chooses, read with the compile commands of the build in DIR; any finding
# fails. The whole of src/ takes clang-tidy about ten minutes on two cores, so
# the check takes the .cpp files of src/ that differ from where the branch
# left main (the last commit's, on main itself), and the .cpp beside each
# changed header; PONDERA_TIDY_ALL=1 checks all of src/.
check_tidy() { # check_tidy DIR
  local dir=$1 tidy=run-clang-tidy
  command -v "$tidy" > /dev/null || tidy=run-clang-tidy-14
  local files=()
  if [ "${PONDERA_TIDY_ALL:-0}" = 1 ] || ! git -C "$root" rev-parse --verify -q main > /dev/null; then
    mapfile -t files < <(cd "$root" && find src -name '*.cpp' | sort)
  else
    local base
    base=$(git -C "$root" merge-base HEAD main)
    [ "$base" != "$(git -C "$root" rev-parse HEAD)" ] || base=$(git -C "$root" rev-parse HEAD^)
    local changed
    changed=$(git -C "$root" diff --name-only --diff-filter=d "$base" -- 'src/*.cpp' 'src/*.h')
    mapfile -t files < <(for f in $changed; do
      f=${f%.h}; f=${f%.cpp}.cpp
      [ -f "$root/$f" ] && echo "$f"
    done | sort -u)
  fi
  if [ ${#files[@]} -eq 0 ]; then
    echo "clang-tidy: no source of src/ changed"
    return 0
  fi
  # run-clang-tidy takes patterns: each file's whole path, quoted.
  local patterns=()
  for f in "${files[@]}"; do
    patterns+=("^$(printf '%s/%s' "$root" "$f" | sed 's/[].[\*^$()+?{|]/\\&/g')\$")
  done
  "$tidy" -quiet -j "$jobs" -p "$dir" "${patterns[@]}" > "$dir/clang-tidy.log" 2>&1 || {
    sed 's/\x1b\[[0-9;]*m//g' "$dir/clang-tidy.log" | grep -E '(warning|error): ' | sort -u >&2
    echo "clang-tidy found the above (the whole output: $dir/clang-tidy.log)" >&2
    return 1
  }
  echo "clang-tidy: no findings in ${#files[@]} source files of src/"
}

# Every text of the interface is translated: lupdate gathers the texts of
# src/ into copies of the translation files, as the update_translations
# target does, and none may be new, unfinished or gone.
check_translations() {
  local lupdate=/usr/lib/qt6/bin/lupdate copies
  [ -x "$lupdate" ] || lupdate=lupdate
  copies=$(mktemp -d)
  cp "$root"/translations/pondera_*.ts "$copies/"
  (cd "$root" && "$lupdate" -no-obsolete -locations none src -ts "$copies"/pondera_*.ts) > "$copies/lupdate.log" 2>&1 \
    || { cat "$copies/lupdate.log" >&2; rm -rf "$copies"; return 1; }
  local result=0
  python3 "$root/tools/translations.py" check "$copies"/pondera_*.ts || result=1
  [ $result -eq 0 ] || echo "Run: cmake --build build --target update_translations, then translate what it adds" >&2
  rm -rf "$copies"
  return $result
}

build() { # build DIR [cmake options...]
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" > "$dir.configure.log" 2>&1 || { cat "$dir.configure.log"; return 1; }
  cmake --build "$dir" -j "$jobs"
}

install_missing

case "${1:-run}" in
  run)
    # A user's build keeps warnings as warnings.
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONDERA_WERROR=OFF
    if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "Pondera is built in build/Pondera, but there is no display to show it on." >&2
      echo "Start it from a desktop session: build/Pondera/pondera" >&2
      exit 1
    fi
    echo "Starting Pondera from build/Pondera"
    exec build/Pondera/pondera "${@:2}"
    ;;
  test)
    export QT_QPA_PLATFORM=offscreen
    echo "== Formatting"
    check_format
    echo "== Translations"
    check_translations
    echo "== Normal build and tests"
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONDERA_WERROR=ON
    echo "== clang-tidy"
    check_tidy build
    (cd build && ctest --output-on-failure -j "$jobs") | tee build/ctest-summary.log
    echo "== Sanitizer build and tests"
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DPONDERA_SANITIZE=ON -DPONDERA_BENCH=OFF -DPONDERA_WERROR=ON
    (cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest --output-on-failure -j "$jobs")
    echo "== Fuzzing the readers"
    build build-fuzz -DCMAKE_BUILD_TYPE=Debug -DPONDERA_FUZZ=ON -DPONDERA_SANITIZE=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DPONDERA_WERROR=ON
    for target in build-fuzz/fuzz/fuzz_*; do
      [ -f "$target" ] && [ -x "$target" ] || continue
      name=$(basename "$target")
      mkdir -p "build-fuzz/corpus/$name"
      seeds=("$root/fuzz/seeds/$name")
      [ -d "${seeds[0]}" ] || seeds=()
      "$target" -max_total_time="${PONDERA_FUZZ_SECONDS:-30}" -max_len=65536 -rss_limit_mb=2048 \
        "build-fuzz/corpus/$name" "${seeds[@]}" > "build-fuzz/$name.log" 2>&1 \
        || { tail -40 "build-fuzz/$name.log"; exit 1; }
      echo "$name: $(grep -Eo 'Done [0-9]+ runs' "build-fuzz/$name.log" | tail -1), no crash"
    done
    # The test suite's own summary is the last word.
    tail -n 3 build/ctest-summary.log
    ;;
  *)
    echo "usage: ./pondera.sh [run [FILE]] | ./pondera.sh test" >&2
    exit 2
    ;;
esac
