#!/usr/bin/env bash
# Runs tools/setup against stand-ins for dpkg-query, id, apt-get and sudo, on a PATH that reaches no
# real package tool: which packages it counts as missing, and how it installs them or refuses to.
set -euo pipefail
setup=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The real tools setup may use, and nothing else.
mkdir "$scratch/real"
for tool in bash env grep; do
    ln -s "$(command -v "$tool")" "$scratch/real/$tool"
done

stub() { # name, body
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$bin/$1"
    chmod +x "$bin/$1"
}

failures=0
fail() {
    echo "$name: $*" >&2
    failures=$((failures + 1))
}

# name, uid, whether sudo exists, package statuses ("package:status" lines, the first match wins,
# "*" stands for any package, an empty status for one dpkg does not know), expected exit status
# (any non-zero one for 1), expected calls of sudo and apt-get, words stderr must hold.
check() {
    name=$1
    local uid=$2 sudo=$3 statuses=$4 exit_expected=$5 calls_expected=$6 words=$7
    local dir=$scratch/$name
    bin=$dir/bin
    mkdir -p "$bin"
    printf '%s\n' "$statuses" >"$dir/statuses"
    : >"$dir/calls"

    stub id "[ \"\$*\" = -u ] && echo $uid || { echo \"id: unexpected \$*\" >&2; exit 2; }"
    stub apt-get "echo \"apt-get \$*\" >>'$dir/calls'"
    [ "$sudo" = yes ] && stub sudo "echo \"sudo \$*\" >>'$dir/calls'"
    stub dpkg-query "
[ \$# -eq 3 ] && [ \"\$1\" = -W ] || { echo \"dpkg-query: unexpected \$*\" >&2; exit 2; }
while IFS=: read -r package status; do
    [ \"\$package\" = \"\$3\" ] || [ \"\$package\" = '*' ] || continue
    [ -n \"\$status\" ] || break
    read -r want error state <<<\"\$status\"
    case \$2 in
        '-f=\${Status}') printf '%s' \"\$status\" ;;
        '-f=\${db:Status-Status}') printf '%s' \"\$state\" ;;
        *) echo \"dpkg-query: unexpected format \$2\" >&2; exit 2 ;;
    esac
    exit 0
done <'$dir/statuses'
echo \"dpkg-query: no packages found matching \$3\" >&2
exit 1"

    local status=0
    PATH=$bin:$scratch/real "$setup" >"$dir/stdout" 2>"$dir/stderr" || status=$?
    [ $((status != 0)) = $((exit_expected != 0)) ] ||
        fail "exit status $status, expected $exit_expected; stderr: $(<"$dir/stderr")"
    [ "$(<"$dir/calls")" = "$calls_expected" ] ||
        fail "calls:"$'\n'"$(<"$dir/calls")"$'\n'"expected:"$'\n'"$calls_expected"
    for word in $words; do
        grep -qw -- "$word" "$dir/stderr" || fail "stderr does not name $word: $(<"$dir/stderr")"
    done
}

check 'all held' 1000 no '*:hold ok installed' 0 '' ''

check 'missing, no sudo' 1000 no 'libgmock-dev:
binutils:deinstall ok config-files
*:install ok installed' 1 '' 'libgmock-dev binutils root'

check 'missing, sudo' 1000 yes 'clang:install ok half-configured
cmake:
*:hold ok installed' 0 'sudo apt-get update -q
sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q cmake clang' ''

check 'missing, root' 0 yes 'g++:unknown ok not-installed
*:install ok installed' 0 'apt-get update -q
apt-get install -y -q g++' ''

[ "$failures" -eq 0 ]
