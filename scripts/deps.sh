#!/usr/bin/env bash
# Installs the Debian 12 packages the program and its tests need, only those missing.
set -euo pipefail

# Installs go without Recommends, so every package the build needs is named here, including
# those only a Recommends would bring: Qt Charts' CMake files need Qt OpenGL's.
packages=(
    build-essential cmake ninja-build file
    qt6-base-dev qt6-qpa-plugins libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev qt6-charts-dev
    libqt6opengl6-dev qt6-translations-l10n
    fonts-liberation2 fonts-noto-color-emoji
    # Read-aloud: Qt's speech API (its CMake files need Qt's QML ones), speech-dispatcher with
    # espeak-ng's Italian voice; a readable face for the pupils who choose it.
    qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
    speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
    fonts-opendyslexic
)
if [ "${1:-}" = "--tests" ]; then
    packages+=(xvfb xauth xdotool sqlite3 python3 unrtf poppler-utils postgresql)
    # The accessibility test: a private session bus (dbus-run-session is in dbus-daemon, which
    # dbus brings), the AT-SPI bus and registry, and Debian's Python binding of AT-SPI (it
    # brings python3-gi and gir1.2-atspi-2.0).
    packages+=(dbus at-spi2-core python3-pyatspi)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installo i pacchetti mancanti: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
