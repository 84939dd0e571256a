#!/bin/sh
# The browser build's game logic against the desktop's: every script of tests/web/scripts,
# in Korean, Japanese and English, run by the native binary and by the wasm core under
# node (same seed, a fresh save each); their outputs (every dump line) must be equal byte
# for byte. Usage: dump-compare.sh NATIVE_BARRAGE WASM_BARRAGE_JS
set -u
native=$1
wasm=$2
here=$(cd "$(dirname "$0")" && pwd)
assets=$(cd "$here/../../assets" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
for script in "$here"/scripts/*.txt; do
  name=$(basename "$script" .txt)
  for lang in ko ja en; do
    args="run $script --lang $lang --seed 7 --assets $assets"
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$native" $args --save "$tmp/native.db" >"$tmp/native.out" 2>"$tmp/native.err"
    n=$?
    node "$wasm" $args --save "$tmp/wasm.db" >"$tmp/wasm.out" 2>"$tmp/wasm.err"
    w=$?
    rm -f "$tmp"/*.db*
    if [ $n -ne 0 ] || [ $w -ne 0 ]; then
      echo "FAIL $name $lang: exit codes native $n, wasm $w"; tail -3 "$tmp/wasm.err"; failed=1; continue
    fi
    if ! grep -q '^{' "$tmp/native.out"; then echo "FAIL $name $lang: no dump"; failed=1; continue; fi
    if cmp -s "$tmp/native.out" "$tmp/wasm.out"; then
      echo "ok   $name $lang ($(grep -c '^{' "$tmp/native.out") dumps)"
    else
      echo "FAIL $name $lang: the dumps differ"
      # One key per line, so the difference names the fields.
      for side in native wasm; do
        /usr/bin/python3 -c 'import json,sys
for i,l in enumerate(open(sys.argv[1])):
    l=l.strip()
    if l.startswith("{"):
        def walk(p,v):
            if isinstance(v,dict):
                for k in v: walk(p+"."+k,v[k])
            else: print("dump%d%s = %s"%(i,p,json.dumps(v,ensure_ascii=False)))
        walk("",json.loads(l))
    else: print("line%d: %s"%(i,l))' "$tmp/$side.out" >"$tmp/$side.keys"
      done
      diff "$tmp/native.keys" "$tmp/wasm.keys" | head -20
      failed=1
    fi
  done
done
exit $failed
