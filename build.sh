#!/usr/bin/env bash
# The one entry point: ./build.sh deps | build | test | demo | bench | sanitize
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake g++ pkg-config libboost-dev libpugixml-dev libcairo2-dev fonts-dejavu-core
          libgtest-dev libgmock-dev libbenchmark-dev)
JOBS=$(nproc 2>/dev/null || echo 4)

deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Run:"
    echo "  sudo apt-get install -y ${missing[*]}"
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get install -y --no-install-recommends "${missing[@]}" ||
    { apt-get update && apt-get install -y --no-install-recommends "${missing[@]}"; }
}

# configure DIR [cmake options...]
configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DKIV_WERROR=ON "$@" >/dev/null
}

build_in() {
  local dir=$1; shift
  configure "$dir" "$@"
  cmake --build "$dir" -j "$JOBS"
}

run_tests_in() {
  ctest --test-dir "$1" --output-on-failure -j "$JOBS"
}

case "${1:-}" in
  deps) deps ;;
  build) deps; build_in build ;;
  test) deps; build_in build; run_tests_in build ;;
  sanitize)
    deps
    build_in build-sanitize -DKIV_SANITIZE=ON -DKIV_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      run_tests_in build-sanitize ;;
  bench)
    deps
    build_in build-bench -DCMAKE_BUILD_TYPE=Release -DKIV_TESTS=OFF
    shopt -s nullglob
    for b in build-bench/bin/bench_*; do echo "== $b"; "$b"; done ;;
  demo)
    deps; build_in build
    if [ -x build/bin/kivdemo ]; then
      mkdir -p demo-out
      (cd demo-out && ../build/bin/kivdemo)
    else
      echo "no demo yet"
    fi ;;
  *) echo "usage: $0 deps | build | test | demo | bench | sanitize"; exit 2 ;;
esac
