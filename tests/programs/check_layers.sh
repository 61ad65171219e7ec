#!/usr/bin/env bash
# The layer check refuses what it promises to: an include that points up the game's order, another feature's view,
# popup, mediator or bindings, a folder that has no place in the order (whatever it includes), and a popup's or another
# template's path written outside PrefabsPaths, and a path of PrefabsPaths or GiftPaths that the screens' wiring test
# names only in a comment or not at all, and an audit that asks the engine's own functions for the answers it checks.
# It runs on a copy of the sources, tests and tools with one line planted at a time. The order that
# docs/architecture.md shows is the script's own.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp "$root/scripts/check-layers" "$copy/scripts/"
cp -r "$root/src" "$root/tests" "$root/tools" "$copy/"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
check() { "$copy/scripts/check-layers" 2>&1; }

said=$(check) || fail "the sources as they stand are refused: $said"

# plant FILE LINE EXPECTED: the check must refuse FILE (under src/ unless it says tests/ or tools/) with LINE in it,
# saying EXPECTED, and pass again without it.
plant() {
  local where=$1
  [[ $where == tests/* || $where == tools/* ]] || where=src/$where
  local file=$copy/$where
  [[ -d $(dirname "$file") ]] && local made= || local made=$(dirname "$file")
  mkdir -p "$(dirname "$file")"
  [[ -f $file ]] && cp "$file" "$copy/kept" || rm -f "$copy/kept"
  echo "$2" >>"$file"
  said=$(check) && fail "$where may say $2"
  [[ $said == *"$where:"*"$3"* ]] || fail "$where saying $2 was refused without \"$3\": $said"
  if [[ -f $copy/kept ]]; then mv "$copy/kept" "$file"; else rm "$file"; fi
  [[ -z $made ]] || rm -rf "$made"
  said=$(check) || fail "the check still refuses after $where was put back: $said"
}

plant data/save/usr_data.cpp '#include "run/settlement.h"' "the include points up"
plant store/store_model.cpp '#include "battlepass/pass_rules.h"' "the include points up"
plant app/util/ui_tool.cpp '#include "app/start/game.h"' "the include points up"
plant level/player/run_start.cpp '#include "catalogue/views/cells/base_level_view.h"' "not its views"
plant run/settlement.cpp '#include "store/power/power_pop.h"' "not its views"
plant run/settlement.cpp '#include "menu/menu_mediator.h"' "not its views"
plant run/settlement.cpp '#include "catalogue/bindings.h"' "bindings"
plant store/fresh/offer.cpp '#include "store/store_model.h"' "has no row in the game order"
# A folder of plain records, which includes nothing of the game, needs its row all the same.
plant store/fresh/offer_record.h '#include <string>' "the folder store/fresh has no row in the game order"

# A new top folder of the game is looked at too: refused for having no row, even when all it does is include.
plant rewards/reward_box.h '#include "store/store_model.h"' "the folder rewards/. has no row in the game order"
plant rewards/reward_record.h '#include <string>' "the folder rewards/. has no row in the game order"

# A popup's path as text, in the game, a test or a tool; written here in pieces, so that this file holds none.
printf -v popup_path '"Prefabs/%s/PlantedPop"' pop
for file in run/settlement.cpp equipment/gear/shop_tab.h tests/menu/menu_test.cpp tools/drive/main.cpp; do
  plant "$file" "constexpr const char* kPlanted = $popup_path;" "is written only in src/data/config/prefabs_paths.h"
done

# Any other template's path as text in the game, a screen's or a cell's.
printf -v template_path '"Prefabs/%s/PlantedCanvas"' menu
for file in menu/bindings.cpp store/shop/store_list.cpp; do
  plant "$file" "constexpr const char* kPlanted = $template_path;" "a template's path is written only in"
done

# A path added to PrefabsPaths must be walked by the test of the screens' wiring.
paths=$copy/src/data/config/prefabs_paths.h
cp "$paths" "$copy/kept"
sed -i "/^namespace PrefabsPaths {/a inline constexpr PopPath<> PlantedPop{$popup_path};" "$paths"
said=$(check) && fail "a path of PrefabsPaths may go unwalked"
[[ $said == *"PrefabsPaths::PlantedPop"*"does not walk"* ]] || fail "an unwalked path was refused without saying so: $said"
mv "$copy/kept" "$paths"
# A function that makes a path (a season's art, say) must be walked as well, and so must the paths after it, to the
# namespace's end: a function's closing brace is not the end of PrefabsPaths.
cp "$paths" "$copy/kept"
sed -i '/^}  \/\/ namespace PrefabsPaths/i inline std::string PlantedArt(int season) { return "Prefabs/Planted_" + std::to_string(season); }' "$paths"
said=$(check) && fail "a path function of PrefabsPaths may go unwalked"
[[ $said == *"PrefabsPaths::PlantedArt"*"does not walk"* ]] || fail "an unwalked path function was refused without saying so: $said"
sed -i "/^}  \\/\\/ namespace PrefabsPaths/i inline constexpr PopPath<> PlantedLastPop{$popup_path};" "$paths"
said=$(check) && fail "the last path of PrefabsPaths may go unwalked"
[[ $said == *"PrefabsPaths::PlantedLastPop"*"does not walk"* ]] || fail "the last path was refused without saying so: $said"
mv "$copy/kept" "$paths"
# Only the test's code walks a path: one named in a comment or a text of it is not walked.
screens=$copy/tests/app/start/screen_paths_test.cpp
cp "$paths" "$copy/kept"
cp "$screens" "$copy/kept_screens"
sed -i "/^namespace PrefabsPaths {/a inline constexpr PopPath<> PlantedPop{$popup_path};" "$paths"
for named in '// PrefabsPaths::PlantedPop is walked with the rest' '/* as PrefabsPaths::PlantedPop */' \
  'const char* kNamed = "PrefabsPaths::PlantedPop";'; do
  cp "$copy/kept_screens" "$screens"
  echo "$named" >>"$screens"
  said=$(check) && fail "a path named only as $named counts as walked"
  [[ $said == *"PrefabsPaths::PlantedPop"*"does not walk"* ]] || fail "a path named only as $named was refused without saying so: $said"
done
cp "$copy/kept_screens" "$screens"
echo 'const TemplatePath& kWalked = PrefabsPaths::PlantedPop;  // a real use' >>"$screens"
said=$(check) || fail "a path that the test's code names counts as unwalked: $said"
mv "$copy/kept_screens" "$screens"
mv "$copy/kept" "$paths"
# So must each path that GiftPaths makes for a theme.
cp "$paths" "$copy/kept"
sed -i '/^}  \/\/ namespace GiftPaths/i inline TemplatePath GetPlantedPath(Theme theme) { return {"Prefabs/menu/" + NameOf(theme) + "_Planted", Opens::Menu}; }' "$paths"
said=$(check) && fail "a path of GiftPaths may go unwalked"
[[ $said == *"GiftPaths::GetPlantedPath"*"does not walk"* ]] || fail "an unwalked gift path was refused without saying so: $said"
mv "$copy/kept" "$paths"

# No code of the driver, which the audit is built into, asks the engine's functions whose answers the audit checks: not
# the audit's source or header, nor a file beside it that could wrap them, nor behind a "//" inside a string. A comment
# may name them.
plant tools/drive/audit.cpp 'const auto levels = BidiLevels(codes, reading, rightToLeft);' "it never asks the engine"
plant tools/drive/audit.h 'std::vector<bool> starts = engine::DictionaryWordStarts(codes);' "it never asks the engine"
plant tools/drive/screen.cpp 'auto Levels(const Codes& c) { return engine::BidiLevels(c, Reading::Rtl, true); }' \
  "it never asks the engine"
plant tools/drive/audit_text.cpp 'auto Shown(const Codes& c) { return engine::OrderForDisplay(c, true); }' \
  "it never asks the engine"
plant tools/drive/audit.cpp 'const auto starts = engine::LineStarts(codes, width, font);' "it never asks the engine"
plant tools/drive/audit.cpp 'if (JoinsLetters(last) && JoinsLetters(first)) return Torn(text);' "it never asks the engine"
plant tools/drive/audit.h 'inline bool Ideographic(char32_t c) { return engine::IsHanOrKana(c); }' "it never asks the engine"
plant tools/drive/audit_text.cpp 'bool Blank(char32_t c) { return engine::IsPunctuationOrSpace(c); }' "it never asks the engine"
plant tools/drive/audit.cpp 'const NumberMarks& marks = MarksOf(lang);' "it never asks the engine"
plant tools/drive/audit.cpp 'return fmt::format("{} writes it {}", name, Grouped(count, lang));' "it never asks the engine"
plant tools/drive/audit.cpp 'const std::string own = Decimal(count, 0, lang);' "it never asks the engine"
plant tools/drive/audit.cpp 'const std::string sign = Percent(30, 0, lang);' "it never asks the engine"
plant tools/drive/audit_text.cpp 'bool Latin(char32_t c) { return engine::ScriptOf(c) == engine::Script::Latin; }' \
  "it never asks the engine"
plant tools/drive/audit.cpp "Note(\"http://x\", '/'); const auto levels = engine::BidiLevels(codes, reading, true);" \
  "it never asks the engine"
for comment in '// unlike BidiLevels, which lays the text out' \
  'const auto shown = Reorder(codes);  // checked against OrderForDisplay, never taken from it' \
  "Note(\"a \\\"quoted\\\" word\", '\"');  // LineStarts would break here"; do
  plant_allowed=$copy/tools/drive/screen.cpp
  cp "$plant_allowed" "$copy/kept" && echo "$comment" >>"$plant_allowed"
  said=$(check) || fail "a comment of the driver that names the engine's function is refused: $comment: $said"
  mv "$copy/kept" "$plant_allowed"
done

# Down the order, to the floor's own popup frame, and inside one feature: all allowed.
for allowed in 'run/settlement.cpp #include "store/store_model.h"' \
  'store/store_model.cpp #include "popups/framework/pop_view.h"' \
  'catalogue/level_ftr_model.cpp #include "catalogue/views/cells/base_level_view.h"'; do
  file=$copy/src/${allowed%% *}
  cp "$file" "$copy/kept" && echo "${allowed#* }" >>"$file"
  said=$(check) || fail "refused: $allowed: $said"
  mv "$copy/kept" "$file"
done
# The docs' table of the order: each row's name and folders, as the script gives them, in the same order.
rows() { awk '$1 !~ /\// { printf "\n%s", $1 } { for (i = 1; i <= NF; i++) if ($i ~ /^[a-z]+\/([a-z_]+|\.)$/) printf " %s", $i }'; }
script_rows=$(sed -n "/^game_order='/,/^'/p" "$root/scripts/check-layers" | sed '1d;$d' | rows)
docs_rows=$(sed -n '/^## The game.s own order/,/^## /p' "$root/docs/architecture.md" |
  sed -n '/^```$/,/^```$/p' | sed '1d;$d' | rows)
[[ -n $script_rows && $script_rows == "$docs_rows" ]] ||
  fail "the order in docs/architecture.md is not the one in scripts/check-layers:
$(diff <(echo "$script_rows") <(echo "$docs_rows"))"
echo "the layer check holds"
