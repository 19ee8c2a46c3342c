#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sources the bash completion and checks what it offers at each argument.
# Usage: completion_bash_test.sh path/to/fpstored.bash
set -u
source "$1"

failures=0
# offers WORD... -- EXPECTED...: completes the last of the words typed after "fpstored".
offers() {
    local words=() expected
    while [ "$1" != -- ]; do
        words+=("$1")
        shift
    done
    shift
    expected="$*"
    COMP_WORDS=(fpstored "${words[@]}")
    COMP_CWORD=${#words[@]}
    COMP_LINE="${COMP_WORDS[*]}"
    COMP_POINT=${#COMP_LINE}
    _fpstored
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$expected" ]; then
        printf 'fpstored %s<TAB>: offered "%s", expected "%s"\n' "${words[*]}" "$got" "$expected"
        failures=$((failures + 1))
    fi
}

offers "" -- ""
offers 0. -- ""
offers 0.1 "" -- f d ld
offers 0.1 l -- ld
offers 0.1 d -- d
offers 0.1 x -- ""
offers -0.1 "" -- f d ld
offers 0.1 d "" -- ""
offers 0.1 ld f -- ""

[ "$(complete -p fpstored)" = "complete -F _fpstored fpstored" ] || {
    echo "the completion is not registered for fpstored"
    failures=$((failures + 1))
}
exit $((failures > 0))
