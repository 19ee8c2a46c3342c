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

# Types `typed` and Tab in a new shell; sets `listed` to the words of the listing it shows (as
# "word -- description" lines) and `buffer` to the command line after the Tab.
tab() {
    local typed=$1 out chunk
    rm -f $scratch/buffer
    zpty -b comp zsh -f -i
    zpty -w comp "PS1='>'; $fpath_setup; autoload -Uz compinit; compinit -u -D" \
        "-d $scratch/zcompdump; unsetopt beep; show-buffer() { print -rn -- \$BUFFER > $scratch/buffer };" \
        "zle -N show-buffer; bindkey '^X' show-buffer; print READY-\$((6*7))"
    out=''
    while zpty -r -t comp chunk || sleep 0.1; do
        out+=$chunk
        [[ $out == *READY-42* ]] && break
    done
    zpty -w -n comp "$typed"$'\t'$'\C-x'
    for _ in {1..50}; do [[ -e $scratch/buffer ]] && break; sleep 0.1; done
    sleep 0.2
    out=''
    while zpty -r -t comp chunk; do out+=$chunk; done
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
