#!/usr/bin/env bash
# What the game and the driver promise at the command line. The argument is the build folder.
set -uo pipefail
build=$1
TMPDIR=$(mktemp -d)
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
drive() { printf '%s\n' "${@:2}" | "$build/marvolune-drive" --seed "$1" - 2>&1; }

said=$(drive 1 'seconds 1' restart '# the count of lines goes on' 'tap Nowhere' 'save') && fail "a failed tap passed"
[[ $said == *"-:4: tap Nowhere: Nowhere is not visible" ]] || fail "the failed line is not named last: $said"

script=('seconds 5' 'monkey 20' 'restart 90000' 'seconds 5' 'focus off' save tree)
first=$(drive 7 "${script[@]}") || fail "$first"
[[ $first == *'{"'* && $first == "$(drive 7 "${script[@]}")" ]] || fail "the same seed gave two different runs"
[[ -z $(ls "$TMPDIR") ]] || fail "a temporary profile was left behind"

said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER \
  timeout 20 "$build/marvolune" --profile "$TMPDIR/profile" 2>&1) && fail "the game started without a display"
[[ $said == "Marvolune can't start: no display"* && $said != *$'\n'* ]] || fail "not one clear line: $said"
