#!/usr/bin/env zsh
# SPDX-License-Identifier: MIT
# Loads the zsh completion into a real interactive zsh on a pseudo-terminal, presses Tab after
# each typed line, and checks what it offers: the sizes listed, or the word it completes.
# Usage: completion_zsh_test.zsh FOLDER      the folder that holds _fpstored, put before the
#                                            default fpath
#        completion_zsh_test.zsh --root ROOT  zsh's own default fpath, with the folders under
#                                            /usr/local taken from ROOT/usr/local: an install
#                                            into /usr/local (with DESTDIR=ROOT) as zsh finds it
setopt extendedglob
zmodload zsh/zpty || exit 2
if [[ $1 == --root ]]; then
    local_folder=/usr/local/share/zsh/site-functions
    default_fpath=($(zsh -f -c 'print -r -- $fpath'))
    if (( ! ${default_fpath[(Ie)$local_folder]} )); then
        print -r -- "zsh's default fpath has no $local_folder: ${default_fpath}"
        exit 1
    fi
    # fpath as zsh starts with it, with /usr/local in ROOT
    fpath_setup="fpath=(\${fpath/#\/usr\/local/${2:A}/usr/local})"
else
    fpath_setup="fpath=(${1:A} \$fpath)"
fi
scratch=$(mktemp -d) || exit 2
trap 'rm -rf $scratch' EXIT
failures=0

# Reads the shell's output into `out` until it holds the word $1, which the shell writes when it
# is done; only a shell that never writes it takes a minute, and fails the test.
read_until() {
    local chunk limit=60
    local deadline=$((SECONDS + limit))
    out=''
    while [[ $out != *$1* ]]; do
        if zpty -r -t comp chunk; then
            out+=$chunk
        elif ((SECONDS > deadline)); then
            print -r -- "zsh did not write $1 within $limit s; it wrote: ${(q)out}"
            exit 1
        else
            sleep 0.05
        fi
    done
}

# Types `typed` and Tab in a new shell; sets `listed` to the words of the listing it shows (as
# "word -- description" lines) and `buffer` to the command line after the Tab. After the Tab,
# Ctrl-X saves the command line and writes a word to the terminal: the listing stands before it.
# (Each word is typed as $((6*7)), so that the echo of what is typed does not hold it.)
tab() {
    local typed=$1
    zpty -b comp zsh -f -i
    zpty -w comp "PS1='>'; $fpath_setup; autoload -Uz compinit; compinit -u -D" \
        "-d $scratch/zcompdump; unsetopt beep; show-buffer() { print -rn -- \$BUFFER > $scratch/buffer;" \
        "print -rn -- SHOWN-\$((6*7)) > /dev/tty };" \
        "zle -N show-buffer; bindkey '^X' show-buffer; print READY-\$((6*7))"
    read_until READY-42
    zpty -w -n comp "$typed"$'\t'$'\C-x'
    read_until SHOWN-42
    zpty -d comp
    out=${out//$'\e'\[[0-9;?]#[a-zA-Z]/}
    listed=(${(f)out})
    listed=(${(M)listed:#[^ ]## ##-- *})
    listed=(${listed%% *})
    buffer=$(<$scratch/buffer)
}

# offers TYPED LISTED BUFFER: after Tab, the listing holds exactly LISTED (words in the order
# zsh sorts them) and the command line reads BUFFER.
offers() {
    tab $1
    if [[ "$listed" != "$2" || "$buffer" != "$3" ]]; then
        print -r -- "'$1<Tab>': listed '$listed', line '$buffer'; expected '$2', '$3'"
        ((failures++))
    fi
}

offers 'fpstored 0.1 ' 'd f ld' 'fpstored 0.1 '
offers 'fpstored -0.1 ' 'd f ld' 'fpstored -0.1 '
offers 'fpstored 0.1 l' '' 'fpstored 0.1 ld '
offers 'fpstored 0.1 x' '' 'fpstored 0.1 x'
offers 'fpstored ' '' 'fpstored '
offers 'fpstored 0.1 d ' '' 'fpstored 0.1 d '
print "zsh completion: $failures failures"
exit $((failures > 0))
