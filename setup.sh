#!/usr/bin/env bash
# Installs what the project needs, builds it incrementally, then runs the
# program or the tests.
#   ./setup.sh run [ARGS...]   install, build, start zelvaronix
#   ./setup.sh test            install, build, run every test
#   ./setup.sh build           install and build only
set -euo pipefail
cd "$(dirname "$0")"

BUILD_DIR=${ZDM_BUILD_DIR:-build}
PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libgl-dev libcurl4-openssl-dev libssl-dev libsqlitecpp-dev libsqlite3-dev nlohmann-json3-dev
  qtkeychain-qt6-dev libsecret-1-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  yt-dlp ffmpeg sound-theme-freedesktop fonts-dejavu-core
  # Chinese and Korean letters in the pictures of translated windows.
  fonts-wqy-microhei
  nginx-light tinyproxy microsocks gnome-keyring dbus dbus-daemon xvfb xauth curl
  at-spi2-core python3-pyatspi python3-pil
  # Tray, menus and exit: keys and the window's close in the end-to-end tests.
  xdotool
  dpkg-dev fakeroot librsvg2-bin desktop-file-utils appstream groff-base
  chromium firefox-esr python3 python3-websocket nodejs
)
# The linter of the Firefox extension build, from the npm registry.
WEB_EXT_VERSION=10.9.0

install_packages() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
}

install_node_tools() {
  local prefix="$BUILD_DIR/node"
  if [ -f "$prefix/node_modules/web-ext/package.json" ] &&
     grep -q "\"version\": \"$WEB_EXT_VERSION\"" "$prefix/node_modules/web-ext/package.json"; then
    return 0
  fi
  if ! command -v npm >/dev/null; then
    echo "npm is missing: web-ext is not installed and the Firefox extension lint is skipped" >&2
    return 0
  fi
  echo "Installing web-ext $WEB_EXT_VERSION into $prefix"
  mkdir -p "$prefix"
  npm install --prefix "$prefix" --no-audit --no-fund --loglevel=error "web-ext@$WEB_EXT_VERSION" </dev/null ||
    echo "web-ext could not be installed: the Firefox extension lint will fail" >&2
}

build() {
  if [ ! -f "$BUILD_DIR/build.ninja" ]; then
    cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  fi
  cmake --build "$BUILD_DIR" -j "$(nproc)"
}

# Tests that start the real executable run it as this unprivileged user,
# because the program refuses to run as root.
ensure_test_user() {
  if [ "$(id -u)" -eq 0 ] && ! id zdmtest >/dev/null 2>&1; then
    useradd --system --create-home --home-dir /var/lib/zdmtest --shell /bin/sh zdmtest
  fi
}

command=${1:-run}
shift || true
install_packages
build
case "$command" in
  build) ;;
  run)
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
      exec runuser -u "$SUDO_USER" -- "$BUILD_DIR/bin/zelvaronix" "$@"
    fi
    exec "$BUILD_DIR/bin/zelvaronix" "$@"
    ;;
  test)
    ensure_test_user
    install_node_tools
    cd "$BUILD_DIR"
    exec ctest --output-on-failure --timeout 600 -j "$(nproc)"
    ;;
  *) echo "usage: $0 run|test|build" >&2; exit 2 ;;
esac
