#!/bin/sh
# The browser build's tests: the wasm core's dumps against the native binary's, the font
# against every character the game shows, and the page end to end in headless chromium
# against the native renders. Usage: run.sh NATIVE_BUILD_DIR WEB_BUILD_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
native=$(cd "$1" && pwd)/app/barrage
web=$(cd "$2" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
failed=""

echo "== dumps: wasm core under node against the native binary"
"$here/dump-compare.sh" "$native" "$web/app/barrage.js" || failed="$failed dumps"

echo "== font: every character of the texts, the tables and the labels shown"
mkdir -p "$tmp/shots"
for lang in ko ja en; do
  "$native" run "$here/scripts/play.txt" --lang "$lang" --seed 7 --save :memory: >"$tmp/dump-$lang.txt" 2>/dev/null
  sed "s#OUT#$tmp/shots#; s#LANG#$lang#" "$here/native-shots.txt" >"$tmp/shots.txt"
  "$native" run "$tmp/shots.txt" --screenshots --lang "$lang" --seed 7 --save :memory: >/dev/null 2>&1
done
/usr/bin/python3 "$here/font-check" "$web/web/data/fonts/barrage-cjk.otf" "$root" "$tmp"/dump-*.txt || failed="$failed font"

echo "== page: end to end in headless chromium"
(cd "$here" && node e2e.mjs "$web/site" "$tmp/shots" "$web/e2e-shots") || failed="$failed page"

if [ -n "$failed" ]; then
  echo "web tests FAILED:$failed"
  exit 1
fi
echo "web tests passed"
