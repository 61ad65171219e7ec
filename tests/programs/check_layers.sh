#!/usr/bin/env bash
# The layer check refuses what it promises to: an include that points up the game's order, another feature's view,
# and a folder that has no place in the order. It runs on a copy of the sources with one line planted at a time.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp "$root/scripts/check-layers" "$copy/scripts/"
cp -r "$root/src" "$copy/src"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
check() { "$copy/scripts/check-layers" 2>&1; }

said=$(check) || fail "the sources as they stand are refused: $said"

# plant FILE LINE EXPECTED: the check must refuse FILE with LINE in it, saying EXPECTED, and pass again without it.
plant() {
  local file=$copy/src/$1
  mkdir -p "$(dirname "$file")"
  [[ -f $file ]] && cp "$file" "$copy/kept" || rm -f "$copy/kept"
  echo "$2" >>"$file"
  said=$(check) && fail "$1 may say $2"
  [[ $said == *"src/$1:"*"$3"* ]] || fail "$1 saying $2 was refused without \"$3\": $said"
  if [[ -f $copy/kept ]]; then mv "$copy/kept" "$file"; else rm "$file"; fi
  said=$(check) || fail "the check still refuses after $1 was put back: $said"
}

plant data/save/usr_data.cpp '#include "run/settlement.h"' "the include points up"
plant store/store_model.cpp '#include "battlepass/pass_rules.h"' "the include points up"
plant app/util/ui_tool.cpp '#include "app/start/game.h"' "the include points up"
plant level/player/run_start.cpp '#include "catalogue/views/cells/base_level_view.h"' "not its views"
plant run/settlement.cpp '#include "store/power/power_pop.h"' "not its views"
plant run/settlement.cpp '#include "catalogue/bindings.h"' "bindings"
plant store/fresh/offer.cpp '#include "store/store_model.h"' "has no row in the game order"

# Down the order, to the floor's own popup frame, and inside one feature: all allowed.
for allowed in 'run/settlement.cpp #include "store/store_model.h"' \
  'store/store_model.cpp #include "popups/framework/pop_view.h"' \
  'catalogue/level_ftr_model.cpp #include "catalogue/views/cells/base_level_view.h"'; do
  file=$copy/src/${allowed%% *}
  cp "$file" "$copy/kept" && echo "${allowed#* }" >>"$file"
  said=$(check) || fail "refused: $allowed: $said"
  mv "$copy/kept" "$file"
done
echo "the layer check holds"
