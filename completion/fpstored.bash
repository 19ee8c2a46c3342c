# SPDX-License-Identifier: MIT
# bash completion for fpstored NUMBER [f|d|ld]: the number is typed, not chosen, so only the size
# after it is offered.
_fpstored() {
    COMPREPLY=()
    if ((COMP_CWORD == 2)); then
        mapfile -t COMPREPLY < <(compgen -W 'f d ld' -- "${COMP_WORDS[COMP_CWORD]}")
    fi
}
complete -F _fpstored fpstored
