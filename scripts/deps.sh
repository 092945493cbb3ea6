#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, skipping
# what is present. Sourced by scripts/run and scripts/test.
set -euo pipefail

SKR_PACKAGES=(
  cmake ninja-build g++ clang clang-format clang-tidy libclang-rt-14-dev
  qt6-base-dev qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk
  xvfb xdotool x11-utils imagemagick
)

skr_install_deps() {
  local missing=()
  for p in "${SKR_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
}

# The settings of build/, which scripts/run and scripts/test share, so that
# what scripts/run built for the game is not built again for the tests:
# warnings as errors, no debug information (-g only costs build time here;
# the code is a RelWithDebInfo build's), and one ctest test per test suite.
SKR_BUILD_OPTIONS=(
  -DSKR_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
  -DSKR_TESTS_BY_SUITE=ON
)

# skr_build <build-dir> <target> [cmake options...]: configures the folder and
# builds the target ("all" for everything) with what it needs.
skr_build() {
  local dir="$1" target="$2"; shift 2
  cmake -S "$SKR_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)" --target "$target"
}
