# Shared set-up of scripts/play and scripts/test: install what a fresh Debian machine lacks,
# then configure and build one build directory. Sourced, not run.

komorebi_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Debian packages the build and the game need. Each is explained in the README.
komorebi_packages=(
  cmake ninja-build g++ pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libasound2-dev
  libsqlite3-dev nlohmann-json3-dev libcairo2-dev libpixman-1-dev libfontconfig-dev
  fonts-noto-cjk
  libplplot-dev plplot-driver-cairo
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format
  desktop-file-utils appstream
  python3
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
