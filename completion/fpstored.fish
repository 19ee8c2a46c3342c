# SPDX-License-Identifier: MIT
# fish completion for fpstored NUMBER [f|d|ld]: the number is typed, not chosen, so only the size
# after it is offered.
function __fpstored_at_size
    # The words before the cursor are the command and the number: the size comes next.
    test (count (commandline -opc)) -eq 2
end
complete -c fpstored -f
complete -c fpstored -n __fpstored_at_size -a f -d float
complete -c fpstored -n __fpstored_at_size -a d -d double
complete -c fpstored -n __fpstored_at_size -a ld -d 'long double'
