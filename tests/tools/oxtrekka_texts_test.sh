#!/usr/bin/env bash
# The translator's tool as a translator uses it: the built-in texts exported
# and checked by gettext's own msgfmt, the main menu's "New Game" translated
# with sed, imported into a game.dat that holds it, and a broken translation
# refused without touching game.dat. Texts with control characters and bytes
# that are not UTF-8 still export to a catalogue msgfmt and iconv accept.
#   oxtrekka_texts_test.sh <oxtrekka-texts program>
set -euo pipefail

tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() {
  echo "FAIL: $*" >&2
  [[ -f err.txt ]] && { echo "--- tool's errors:" >&2; cat err.txt >&2; }
  exit 1
}
command -v msgfmt >/dev/null || fail "msgfmt is missing (Debian package gettext)"

# The msgstr line of entry n, as the catalogue writes a short text.
msgstr_of() { grep -A2 -x "msgctxt \"$1\"" "$2" | sed -n 3p; }

# ---- export and gettext's check
"$tool" export >defaults.po 2>err.txt || fail "export of the built-in texts"
msgfmt --check -o /dev/null defaults.po 2>err.txt || fail "msgfmt refuses the exported catalogue"
grep -qx 'msgid "New Game"' defaults.po || fail "the main menu's New Game is not in the catalogue"
[[ $(msgstr_of 2 defaults.po) == 'msgstr "New Game"' ]] || fail "entry 2 is not the main menu's New Game"

# ---- one translation, imported
sed '/^msgctxt "2"$/,/^msgstr/ s/^msgstr "New Game"$/msgstr "Neues Spiel"/' defaults.po >de.po
[[ $(msgstr_of 2 de.po) == 'msgstr "Neues Spiel"' ]] || fail "sed did not translate entry 2"
msgfmt --check -o /dev/null de.po 2>err.txt || fail "msgfmt refuses the translated catalogue"
"$tool" import de.po -o game.dat 2>err.txt || fail "import of the translated catalogue"
[[ -s game.dat ]] || fail "import wrote no game.dat"

"$tool" export game.dat -o again.po 2>err.txt || fail "export of the imported game.dat"
[[ $(msgstr_of 2 again.po) == 'msgstr "Neues Spiel"' ]] || fail "game.dat does not hold the translation"
[[ $(msgstr_of 1 again.po) == 'msgstr "Exit"' ]] || fail "an untouched entry changed"
cmp -s again.po de.po || fail "exporting the imported game.dat does not give the catalogue back"
"$tool" export game.dat >stdout.po 2>err.txt || fail "export to standard output"
cmp -s again.po stdout.po || fail "export to a file and to standard output differ"
"$tool" import again.po -o game2.dat 2>err.txt || fail "second import"
cmp -s game.dat game2.dat || fail "import, export, import does not give the same game.dat"

# ---- a translation the game cannot format is refused, game.dat untouched
sed '/^msgctxt "16"$/,/^msgstr/ s/^msgstr "Volume = %.2f"$/msgstr "Lautstärke = %d"/' defaults.po >bad.po
line=$(grep -n -x 'msgstr "Lautstärke = %d"' bad.po | cut -d: -f1)
[[ -n "$line" ]] || fail "sed did not change entry 16"
cp game.dat before.dat
if "$tool" import bad.po -o game.dat 2>err.txt; then fail "a %d for a %.2f was imported"; fi
grep -q "bad.po:$line: entry 16: " err.txt || fail "the error does not name bad.po:$line and entry 16"
cmp -s game.dat before.dat || fail "a refused import changed game.dat"

# ---- odd texts: control characters, stray bytes (an encoded surrogate, an
# overlong sequence), UTF-8, a quote, a backslash
printf '%s\n' 'msgid ""' 'msgstr "Content-Type: text/plain; charset=UTF-8\n"' '' \
  'msgctxt "2"' 'msgid "New Game"' \
  'msgstr "\001\033[1m \377 \355\240\200 \300\257 Gr\303\266\303\237e\r\t \"q\" \\"' >odd.po
"$tool" import odd.po -o odd.dat 2>err.txt || fail "import of odd texts"
"$tool" export odd.dat -o odd-again.po 2>err.txt || fail "export of odd texts"
msgfmt --check -o /dev/null odd-again.po 2>err.txt || fail "msgfmt refuses the catalogue of odd texts"
iconv -f UTF-8 -t UTF-8 odd-again.po >/dev/null 2>err.txt || fail "the catalogue of odd texts is not UTF-8"
[[ $(msgstr_of 2 odd-again.po) == 'msgstr "\001\033[1m \377 \355\240\200 \300\257 Größe\r\t \"q\" \\"' ]] ||
  fail "odd texts exported as $(msgstr_of 2 odd-again.po)"

# ---- usage and missing files end with a non-zero status and a message
for args in "" "import de.po" "export a b" "frobnicate" "export -x"; do
  # shellcheck disable=SC2086
  if "$tool" $args >/dev/null 2>err.txt; then fail "'oxtrekka-texts $args' succeeded"; fi
  [[ -s err.txt ]] || fail "'oxtrekka-texts $args' printed no error"
done
if "$tool" export missing.dat >/dev/null 2>err.txt; then fail "export of a missing game.dat succeeded"; fi
grep -q "missing.dat" err.txt || fail "the error does not name missing.dat"
if "$tool" import missing.po -o x.dat 2>err.txt; then fail "import of a missing catalogue succeeded"; fi
grep -q "missing.po" err.txt || fail "the error does not name missing.po"
[[ ! -e x.dat ]] || fail "a failed import wrote x.dat"

echo "oxtrekka-texts: all checks passed"
