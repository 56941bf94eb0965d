#!/usr/bin/env bash
# The bash completion of kvd, loaded as bash-completion loads it, asked in a
# scratch directory with archives, other files and a directory.
# Usage: kvd_completion_test.sh COMPLETION_FILE KVD
set -u
completion=$1
PATH=$(cd "$(dirname "$2")" && pwd):$PATH
source /usr/share/bash-completion/bash_completion
source "$completion"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir saved
touch backup.kx3 OLD.KX2 notes.txt 'two words.kx3' key.txt
# An archive with members in a directory, one with a blank, one with a mask's
# special characters.
mkdir -p tree/docs
touch tree/readme.txt 'tree/docs/first draft.txt' 'tree/docs/v[1]*.txt'
(cd tree && kvd e -q -r -k key ../real.kx3 '*.*' >/dev/null) || exit 1

passed=0
failed=0
# expect "LINE" "WANTED": completes the last word of LINE ("" for a new word)
# and compares the sorted replies, one per line, with WANTED.
expect() {
    local line=$1 wanted=$2
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *' ' ]] && COMP_WORDS+=('')
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _kvd kvd "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd ' ')
    if [[ $got == "$wanted" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: '$line' gave '$got', wanted '$wanted'"
    fi
}

expect 'kvd ' '? d e l v w'
expect 'kvd e -' '-h -k -m0 -m1 -m2 -m3 -p -q -r -s'
expect 'kvd d -' '-f -h -k -p -q'
expect 'kvd w -' '-f -i -r'
expect 'kvd v -' ''
# The archive: archives of either case and directories, no other files.
expect 'kvd e ' 'OLD.KX2 backup.kx3 real.kx3 saved tree two words.kx3'
expect 'kvd d -f -q ' 'OLD.KX2 backup.kx3 real.kx3 saved tree two words.kx3'
expect 'kvd v b' 'backup.kx3'
expect 'kvd d -k secret ' 'OLD.KX2 backup.kx3 real.kx3 saved tree two words.kx3'
expect 'kvd d -p key.txt ' 'OLD.KX2 backup.kx3 real.kx3 saved tree two words.kx3'
# Values of switches: -m's methods, -p's file, nothing for a key.
expect 'kvd e -m ' '0 1 2 3'
expect 'kvd e -rqp ' 'OLD.KX2 backup.kx3 key.txt notes.txt real.kx3 saved tree two words.kx3'
expect 'kvd e -k ' ''
# After the archive: files for the masks of e, the members for those of d
# and v, with "/" between directories and the mask's characters escaped.
expect 'kvd e -m3 backup.kx3 n' 'notes.txt'
expect 'kvd d -k key real.kx3 ' 'docs/first draft.txt docs/v\[1]\*.txt readme.txt'
expect 'kvd v real.kx3 docs/f' 'docs/first draft.txt'
expect 'kvd v real.kx3 readme.txt d' 'docs/first draft.txt docs/v\[1]\*.txt'
expect 'kvd d backup.kx3 ' ''
expect 'kvd e backup.kx3 -' ''
# A self-decrypting program is named like any file.
expect 'kvd e -s k' 'key.txt'
expect 'kvd w -r n' 'notes.txt'
expect 'kvd l ' 'OLD.KX2 backup.kx3 key.txt notes.txt real.kx3 saved tree two words.kx3'

echo "$passed passed, $failed failed"
((failed == 0))
