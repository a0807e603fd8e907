#!/usr/bin/env bash
# The content check's command line: its help, a wrong folder, and broken copies of the content, each fault named with
# its file, row and field. CTest runs it in the build folder.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

fail() {
  echo "FAILED: $*"
  failed=1
}

./wyrmvale-check --help >"$work/help.out" 2>&1
[ $? -eq 0 ] && grep -q '^Usage: wyrmvale-check \[CONTENT_FOLDER\]' "$work/help.out" || fail "--help"
./wyrmvale-check --help extra >/dev/null 2>&1
[ $? -eq 2 ] || fail "--help with another argument is a wrong command line"
./wyrmvale-check "$work/nowhere" >/dev/null 2>&1
[ $? -eq 2 ] || fail "a missing folder is a wrong command line"
./wyrmvale-check --sideways >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option is a wrong command line"

# NAME, the file of the content changed, the change as a sed expression, and the line that the check must print.
runes=tables/Data/Common/RuneData.json
weapons=tables/Data/Common/WeaponItemData.json
cases=(
  "no_item_id|$runes|"'s/"ItemID": "Rune_Might", //|Common/RuneData: row 0: ItemID is missing'
  "twice|$runes|"'s/"ItemID": "Rune_Might"/"ItemID": "Rune_Wrath"/|row 1: ItemID Rune_Wrath is there twice'
  "wrong_type|$runes|"'0,/"AttributeValue": 3,/s//"AttributeValue": "three",/|tables/Data/Common/RuneData.json: RuneItems[0].AttributeValue'
  "no_text|$runes|"'s/"@Rune_Might.Name"/"@Rune_Nowhere.Name"/|tables/Data/Common/RuneData.json: RuneItems[0].ItemName: there is no text @Rune_Nowhere.Name'
  "stray_column|tables/Data/Client/EnemyData.json|"'s/"valueList": \[33, 53, 79\]/"valueList": [33, 70, 79]/|Enemy Goblin, HP: Rarity has 70 where its addition of +60% makes about 53'
  "no_default_weapon|$weapons|"'s/"ItemID": "Sword_A"/"ItemID": "Sword_Z"/|Common/WeaponItemData, ItemID of a default weapon: there is no Weapon "Sword_A"'
  'untranslated|texts/runes.json|/"Rune_Might.Name"/s/, "SPA": /, "SPN": /|texts/runes.json: Rune_Might.Name lacks SPA'
  'misnamed|texts/runes.json|/"Rune_Might.Name"/s/, "SPA": /, "SPN": /|texts/runes.json: Rune_Might.Name has a text in SPN, which is no language'
  'placeholders|texts/notices.json|/"Startup.DataErrorTitle"/s/"FRA": "[^"]*"/"FRA": "{0}"/|texts/notices.json: Startup.DataErrorTitle has other placeholders in FRA'
)
# The copies are checked at once, each check taking a while to load everything.
for case in "${cases[@]}"; do
  IFS='|' read -r name file change expected <<<"$case"
  cp -rL content "$work/$name"
  sed -i -E "$change" "$work/$name/$file"
  (./wyrmvale-check "$work/$name" >"$work/$name.out" 2>&1; echo $? >"$work/$name.status") &
done
wait
for case in "${cases[@]}"; do
  IFS='|' read -r name file change expected <<<"$case"
  status=$(cat "$work/$name.status")
  [ "$status" -eq 1 ] || fail "$name: exit status $status"
  grep -qF "$expected" "$work/$name.out" || { fail "$name: no line with \"$expected\""; cat "$work/$name.out"; }
done
exit $failed
