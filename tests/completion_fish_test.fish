#!/usr/bin/env fish
# SPDX-License-Identifier: MIT
# Loads the fish completion and checks what fish offers for each typed line.
# Usage: completion_fish_test.fish path/to/fpstored.fish   sources that file
#        completion_fish_test.fish --autoload              lets fish find it, as it does for a
#                                                          command typed, in XDG_DATA_DIRS
if test "$argv[1]" != --autoload
    source $argv[1]; or exit 2
end
set -g failures 0

# offers TYPED EXPECTED...: fish offers exactly EXPECTED (word, tab, description) after TYPED.
function offers
    set -l typed $argv[1]
    set -l expected $argv[2..-1]
    set -l got (complete -C"$typed")
    if test "$got" != "$expected"
        printf '%s<Tab>: offered "%s", expected "%s"\n' "$typed" "$got" "$expected"
        set -g failures (math $failures + 1)
    end
end

offers 'fpstored 0.1 ' d\tdouble f\tfloat ld\tlong\ double
offers 'fpstored -0.1 ' d\tdouble f\tfloat ld\tlong\ double
offers 'fpstored 0.1 l' ld\tlong\ double
offers 'fpstored 0.1 x'
offers 'fpstored '
offers 'fpstored 0.1 d '
echo "fish completion: $failures failures"
test $failures -eq 0
