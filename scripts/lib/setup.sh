# Shared set-up of scripts/play, scripts/test and scripts/package: install what a fresh Debian
# machine lacks, then configure and build one build directory. Sourced, not run.

komorebi_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian packages, each explained in the README. Building and running the game needs these (the
# release build takes Debian's hardening flags from dpkg-buildflags, in dpkg-dev); each script
# adds what its own job needs to komorebi_packages before calling komorebi_install_packages.
komorebi_packages=(
  cmake ninja-build g++ pkg-config dpkg-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev
  libsqlite3-dev nlohmann-json3-dev libcairo2-dev libfontconfig-dev
  fonts-noto-cjk
)
# komorebi-autoplay and its charts.
komorebi_autoplay_packages=(libplplot-dev plplot-driver-cairo)
# scripts/test: the tests, the benchmarks, the layout check, the install check's validators and
# the reliability scripts.
komorebi_test_packages=(
  "${komorebi_autoplay_packages[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  desktop-file-utils appstream man-db
  python3
)
# scripts/package: the install check's validators, cpack's dependency scan (dpkg-shlibdeps runs
# on what `file` says is an ELF binary), and the reviewers' tools.
komorebi_package_packages=(
  "${komorebi_autoplay_packages[@]}"
  desktop-file-utils appstream man-db
  file lintian devscripts
)

komorebi_install_packages() {
  local missing=()
  local p
  for p in "${komorebi_packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "error: these Debian packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
      return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

# komorebi_build DIR BUILD_TYPE [extra cmake args...]
komorebi_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S "$komorebi_root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null || return 1
  cmake --build "$dir" || return 1
}

# The compiler and linker flags of a Debian package build: dpkg-buildflags with every hardening
# feature (fortify, stack protector, relro, bindnow, PIE), plus the stack-clash and control-flow
# protection that newer dpkg-buildflags give and Debian 12's leave out. Sets komorebi_cflags,
# komorebi_cxxflags and komorebi_ldflags (preprocessor flags included).
komorebi_hardening_flags() {
  local cppflags cflags cxxflags extra=()
  # From the checkout, so that the prefix map dpkg-buildflags adds is the same at every call.
  cppflags=$(cd "$komorebi_root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS) || return 1
  cflags=$(cd "$komorebi_root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CFLAGS) || return 1
  cxxflags=$(cd "$komorebi_root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS) || return 1
  komorebi_ldflags=$(cd "$komorebi_root" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS) || return 1
  [[ " $cflags " == *" -fstack-clash-protection "* ]] || extra+=(-fstack-clash-protection)
  case $(dpkg --print-architecture) in
  amd64 | i386) [[ " $cflags " == *" -fcf-protection"* ]] || extra+=(-fcf-protection) ;;
  esac
  komorebi_cflags="$cppflags $cflags ${extra[*]}"
  komorebi_cxxflags="$cppflags $cxxflags ${extra[*]}"
}

# The release build in build/release that scripts/play starts and scripts/package packages, so
# that the game played is the game shipped and the package needs no build of its own: Debian's
# hardening flags, no tests or benchmarks, the programs installed to games/ as Debian's games
# are. komorebi_release_build DIR [extra cmake args...] (DIR: $komorebi_release_dir, or another
# folder for a second build of the same kind)
komorebi_release_dir=$komorebi_root/build/release
komorebi_release_build() {
  local dir=$1
  shift
  komorebi_hardening_flags || return 1
  komorebi_build "$dir" Release -DKOMOREBI_TESTS=OFF -DKOMOREBI_BENCHMARKS=OFF \
    -DCMAKE_INSTALL_BINDIR=games \
    -DCMAKE_C_FLAGS="$komorebi_cflags" -DCMAKE_CXX_FLAGS="$komorebi_cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$komorebi_ldflags" -DCMAKE_SHARED_LINKER_FLAGS="$komorebi_ldflags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$komorebi_ldflags" "$@"
}
