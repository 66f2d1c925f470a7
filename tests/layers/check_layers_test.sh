#!/usr/bin/env bash
# scripts/check-layers against small trees of one include each: what the layer order allows
# passes, what points up a layer (or comes from a folder with no layer) is refused by name.
set -uo pipefail
check="$(dirname "${BASH_SOURCE[0]}")/../../scripts/check-layers"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# folder, the include line, pass or refuse
cases=(
    'state|#include "engine/scene.h"|pass'
    'state|#include "live/manzaicon.h"|refuse'
    'economy|#include "state/status.h"|pass'
    'economy|#include "shell/textcon.h"|refuse'
    'shell|#include "economy/cmcon.h"|pass'
    'shell|#include "live/manzaicon.h"|refuse'
    'live|#include "shell/textcon.h"|pass'
    'live|#include "prep/preview_box.h"|refuse'
    'prep|#include "live/manzaicon.h"|pass'
    'prep|#include "screens/buttoncon.h"|refuse'
    'screens|#include "prep/preview_box.h"|pass'
    'scene|#include "screens/buttoncon.h"|pass'
    'scene|#include "app/driver.h"|refuse'
    'engine|#include "state/status.h"|refuse'
    'frontend|#include "engine/scene.h"|pass'
    'frontend|#include "live/manzaicon.h"|refuse'
    'app|#include "frontend/desktop.h"|pass'
    'live|#include "../app/driver.h"|refuse'
    'live|#include <SDL.h>|refuse'
    'newfolder|#include "engine/scene.h"|refuse'
)
n=0
for c in "${cases[@]}"; do
    IFS='|' read -r folder line want <<< "$c"
    n=$((n + 1))
    mkdir -p "$tmp/$n/src/$folder"
    printf '#pragma once\n%s\n' "$line" > "$tmp/$n/src/$folder/a.h"
    if out=$("$check" "$tmp/$n" 2>&1); then got=pass; else got=refuse; fi
    if [ "$got" != "$want" ]; then
        echo "FAIL: src/$folder/ with $line: expected $want, got $got"
        echo "$out"
        failures=$((failures + 1))
    elif [ "$got" = refuse ] && ! grep -q "src/$folder/" <<< "$out"; then
        echo "FAIL: src/$folder/ with $line was refused without naming the folder:"
        echo "$out"
        failures=$((failures + 1))
    fi
done
echo "$n cases, $failures failed"
[ "$failures" = 0 ]
