#!/usr/bin/env bash
# Installs the build into a temporary prefix as `cmake --install` would for a package
# and checks the tree a desktop and an operator rely on: every program answers
# --version with the project's version, the desktop entry is valid and names an icon
# that exists at the usual sizes, and the server's unit passes systemd's check.
set -u
build=${1:?usage: install_test.sh BUILD_DIR VERSION}
version=${2:?usage: install_test.sh BUILD_DIR VERSION}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
  cat "$work/install.log"
  fail "cmake --install"
  exit 1
fi

programs=$(ls "$prefix/bin")
[ -n "$programs" ] || fail "no program installed in bin/"
for program in $programs; do
  answer=$("$prefix/bin/$program" --version 2>&1)
  [ "$answer" = "$program $version" ] || fail "$program --version said '$answer'"
done
[ -x "$prefix/bin/wavebound" ] || fail "the game is not installed"

desktop=$prefix/share/applications/wavebound.desktop
if [ ! -f "$desktop" ]; then
  fail "no desktop entry"
elif command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the entry"
fi
grep -qx 'Icon=wavebound' "$desktop" || fail "the desktop entry names no icon 'wavebound'"

# A PNG's width and height are the big-endian words at bytes 16 and 20.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/wavebound.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}px icon"
  elif [ "$(png_size "$icon")" != "${size}x${size}" ]; then
    fail "the ${size}px icon is $(png_size "$icon")"
  fi
done

unit=$(find "$prefix" -name wavebound-server.service | head -1)
if [ -n "$unit" ] && command -v systemd-analyze >/dev/null; then
  # The unit names the installed path of the server; check it against this tree.
  sed "s|/usr/bin/|$prefix/bin/|" "$unit" >"$work/wavebound-server.service"
  systemd-analyze verify "$work/wavebound-server.service" 2>"$work/verify.log" ||
    { cat "$work/verify.log"; fail "systemd-analyze verify rejects the unit"; }
fi

exit $((failures > 0))
