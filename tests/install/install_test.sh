#!/usr/bin/env bash
# Installs a build into a temporary root, checks that everything is in its place and nothing
# else is there, then runs the installed programs from that root: the desktop program must find
# the program folder that was installed beside it, not the one in the build tree.
#
#   install_test.sh CMAKE BUILD_DIR
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: install_test.sh CMAKE BUILD_DIR" >&2
  exit 2
fi
cmake=$1
build=$2

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
prefix=$root/usr

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

if ! "$cmake" --install "$build" --prefix "$prefix" >"$root/install.log" 2>&1; then
  cat "$root/install.log" >&2
  echo "FAIL: cmake --install $build" >&2
  exit 1
fi

id=karvelto
expected=(
  bin/karvelto
  bin/karvelto-cli
  # A few files of each kind that the program folder must hold, in the spelling the program
  # asks for: a background, a button picture, a card, a sound, the guides.
  share/karvelto/Images/Fonds/PAUSE.png
  share/karvelto/Images/XGA/DrapeauFr.bmp
  share/karvelto/Cartes/Cartes_100/francais/100.png
  share/karvelto/Cartes/Cartes_100/anglais/412.png
  share/karvelto/Sons/Jeu/ir_end.wav
  share/karvelto/Help/Aide_Fr.pdf
  share/karvelto/Help/Aide_An.pdf
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/icons/hicolor/48x48/apps/$id.png
)
for f in "${expected[@]}"; do
  [ -s "$prefix/$f" ] || fail "not installed (or empty): $f"
done
for f in bin/karvelto bin/karvelto-cli; do
  [ -x "$prefix/$f" ] || fail "not executable: $f"
done

# What is installed is what is packaged: no test, benchmark, library or header may slip in.
while IFS= read -r f; do
  case ${f#"$prefix"/} in
    bin/karvelto | bin/karvelto-cli | share/karvelto/* | "share/applications/$id.desktop" | \
      "share/metainfo/$id.metainfo.xml" | share/icons/hicolor/*/apps/"$id".svg | \
      share/icons/hicolor/*/apps/"$id".png) ;;
    *) fail "installed but not part of the program: ${f#"$prefix"/}" ;;
  esac
done < <(find "$prefix" -type f -o -type l)

# The installed programs must not look for libraries in the build tree, nor anywhere of their own.
for f in bin/karvelto bin/karvelto-cli; do
  if [ -f "$prefix/$f" ] && readelf -d "$prefix/$f" | grep -E '\((RPATH|RUNPATH)\)' >&2; then
    fail "$f carries a library search path"
  fi
done

# The desktop entry, the metainfo and the icon must name one another and the installed program.
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [ -f "$desktop" ]; then
  exec_line=$(sed -n 's/^Exec=//p' "$desktop")
  [ -x "$prefix/bin/${exec_line%% *}" ] || fail "the desktop entry runs '$exec_line', not installed"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
    fail "the desktop entry's icon '$icon' is not installed"
  if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -qE ': (error|warning):' <<<"$out"; then
    fail "desktop-file-validate: $out"
  fi
fi
if [ -f "$metainfo" ]; then
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
  # The id is the program's plain name rather than a reverse domain name: see
  # cmake/Packaging.cmake. Any other warning or error of the validator fails the test.
  if ! out=$(appstreamcli validate --no-net \
               --override=cid-desktopapp-is-not-rdns=info "$metainfo" 2>&1); then
    fail "appstreamcli validate: $out"
  fi
fi

# The installed program finds the installed folder, with no display and from anywhere.
folder=$(cd "$prefix/share/karvelto" 2>/dev/null && pwd -P || true)
status=0
found=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/karvelto" --program-folder) ||
  status=$?
[ $status -eq 0 ] || fail "karvelto --program-folder exited with $status"
[ -n "$folder" ] && [ "$found" = "$folder" ] ||
  fail "karvelto --program-folder printed '$found', not '$folder'"

status=0
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/karvelto" --version) || status=$?
[ $status -eq 0 ] && [[ $version =~ ^karvelto\ [0-9]{2}-[0-9]{2}-[0-9]{4}$ ]] ||
  fail "karvelto --version printed '$version' and exited with $status"

# The installed command-line tool solves a position: North, on lead with the ace, king and two
# of spades against the queen, jack and ten, takes two tricks whichever card it leads.
status=0
solved=$(echo 'N:AK2... QJT... 543... 876... N N' | "$prefix/bin/karvelto-cli" solve) || status=$?
[ $status -eq 0 ] && [ "$solved" = '{"toplay":"N","cards":{"SA":2,"SK":2,"S2":2}}' ] ||
  fail "karvelto-cli solve printed '$solved' and exited with $status"

if [ $failures -ne 0 ]; then
  echo "install_test: $failures failure(s)" >&2
  exit 1
fi
echo "install_test: the installed tree is complete and its programs run"
