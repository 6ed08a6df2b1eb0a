#!/usr/bin/env bash
# Installs the Debian packages that the build and the tests need, and only those missing.
# Safe to run again and again: when everything is present it changes nothing.
set -euo pipefail

packages=(
  build-essential
  cmake
  make
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  libdds-dev # reference double-dummy solver, used only by the differential tests
  clang-format
  clang # the build of make build and make test; make fuzz: the PBN reader under libFuzzer
  libclang-rt-14-dev # libFuzzer and the sanitizers' runtime for clang
  time # /usr/bin/time -v: peak memory in bench/compare.sh
  valgrind # bench/instructions.sh: instructions and cache misses, steadier than times
  # The desktop program: Qt 6 Widgets, its sound effects and SVG rendering for the pictures made
  # at build time, and Qt's own French texts for the standard buttons of message boxes.
  qt6-base-dev
  qt6-multimedia-dev
  qt6-svg-dev
  qt6-translations-l10n
  # QSoundEffect needs none of them, but Qt Multimedia crashes without them if anything ever
  # builds a media player.
  gstreamer1.0-plugins-base
  gstreamer1.0-plugins-good
  fonts-liberation2 # metric twins of the fonts the sheets ask for (Courier New, Times New Roman)
  # Card faces and button pictures rendered at build time from vector sources.
  adwaita-icon-theme
  # Running the program and its screenshots without a display, and checking the PDF guides.
  xvfb
  xauth
  x11-utils
  imagemagick
  poppler-utils
  dpkg-dev # make package: the .deb
  # The install test validates the installed desktop entry and AppStream metainfo.
  desktop-file-utils
  appstream
  # The pictures of the program folder: the court figures of the cards come from this deck, and
  # every letter drawn on a picture from these two font families.
  gnome-cards-data
  fonts-dejavu-core
  fonts-dejavu-extra
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "install-deps: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
