#!/usr/bin/env bash
# kvd against what a user would pick instead, and against the floor the disk
# sets, in one run on the same file of BENCH_MIB MiB of random data:
#   kvd e -m3 (DES III), kvd e -m0 (S-Rotor), kvd d (of the DES III archive)
#   7-Zip, an archive with AES-256 and its names hidden: 7zz a -mx=0 -mhe=on -p
#   age with an X25519 recipient
#   gpg --symmetric with AES-256, no compression
#   dd bs=4M conv=fsync of the same file: read, write, flush (the floor)
# Each row is the best of BENCH_REPEAT runs, each after a sync, and shows its
# ratio to kvd e -m3. kvd flushes its output before naming it, as dd does;
# the other peers are timed as a user runs them. Then the goals: kvd e -m3
# and kvd d at most 1.15 times the floor, kvd e -m3 at most 0.75 of age,
# S-Rotor at least 720 MB/s, and kvd's peak resident size for a 1 GiB file
# under 32 MiB.
#
# Usage: bench/peer_bench.sh [path/to/kvd]   (default: build/bin/kvd)
# Environment: BENCH_MIB (default 256), BENCH_REPEAT (default 3),
#              BENCH_RSS (default 1: measure the resident size),
#              BENCH_BEFORE (another kvd, e.g. an older build: its three rows
#              are timed in the same run and shown beside).
# Installs 7zip, age and gnupg when they are missing (with sudo unless root).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
kvd="$(realpath "${1:-$root/build/bin/kvd}")"
mib=${BENCH_MIB:-256}
repeat=${BENCH_REPEAT:-3}
key=BenchKey-0123456789abcdef

[ -x "$kvd" ] || { echo "kvd not found: $kvd" >&2; exit 1; }
before="${BENCH_BEFORE:+$(realpath "$BENCH_BEFORE")}"
[ -z "$before" ] || [ -x "$before" ] || { echo "kvd not found: $before" >&2; exit 1; }

packages=(7zip age gnupg)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

work=$(mktemp -d /tmp/peer-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Preparing ${mib} MiB of random data under $work ..."
head -c "$((mib << 20))" /dev/urandom >data.bin
bytes=$((mib << 20))
age-keygen -o age.key 2>/dev/null
recipient=$(age-keygen -y age.key)
export GNUPGHOME="$work/gnupg"
mkdir -m 700 "$GNUPGHOME"

. "$root/bench/best_of.sh"

# kvd without a controlling terminal, so that nothing waits for one.
kvd_run() { setsid -w "$kvd" "$@"; }
before_run() { setsid -w "$before" "$@"; }
clear_out() { rm -rf out.* out; }
clear_d() { rm -rf out && mkdir out; }
kvd_d() { (cd out && kvd_run d -q -f -k "$key" ../arch3.kx3); }
before_d() { (cd out && before_run d -q -f -k "$key" ../arch3.kx3); }

t_m3=$(best_of clear_out kvd_run e -q -m3 -k "$key" out.kx3 data.bin)
kvd_run e -q -m3 -k "$key" arch3.kx3 data.bin >/dev/null 2>&1
t_m0=$(best_of clear_out kvd_run e -q -m0 -k "$key" out.kx3 data.bin)
t_d=$(best_of clear_d kvd_d)
cmp -s out/data.bin data.bin || { echo "kvd d gave other bytes" >&2; exit 1; }
t_7z=$(best_of clear_out 7zz a -mx=0 -mhe=on "-p$key" out.7z data.bin)
t_age=$(best_of clear_out age -r "$recipient" -o out.age data.bin)
t_gpg=$(best_of clear_out gpg --batch --pinentry-mode loopback --passphrase "$key" \
  --symmetric --cipher-algo AES256 --compress-algo none -o out.gpg data.bin)
t_dd=$(best_of clear_out dd if=data.bin of=out.dd bs=4M conv=fsync)
if [ -n "$before" ]; then
  b_m3=$(best_of clear_out before_run e -q -m3 -k "$key" out.kx3 data.bin)
  b_m0=$(best_of clear_out before_run e -q -m0 -k "$key" out.kx3 data.bin)
  b_d=$(best_of clear_d before_d)
  cmp -s out/data.bin data.bin || { echo "the other kvd's d gave other bytes" >&2; exit 1; }
fi

row() {  # name seconds
  awk -v n="$1" -v t="$2" -v b="$bytes" -v m3="$t_m3" \
    'BEGIN { printf "%-44s %7.3f s %7.0f MB/s   %5.2f\n", n, t, b / t / 1e6, t / m3 }'
}
goal() {  # text value comparison limit
  awk -v n="$1" -v v="$2" -v c="$3" -v l="$4" 'BEGIN {
    ok = (c == "<=") ? v <= l : v >= l
    printf "%-44s %7.2f   (goal %s %s) %s\n", n, v, c, l, ok ? "met" : "NOT MET" }'
}

echo
echo "$(uptime)"
printf '%-44s %9s %12s   %s\n' "run, ${mib} MiB, best of ${repeat}" time throughput "to kvd e -m3"
row "kvd e -m3 (DES III)" "$t_m3"
row "kvd e -m0 (S-Rotor)" "$t_m0"
row "kvd d (DES III)" "$t_d"
row "7zz a -mx=0 -mhe=on -p (AES-256)" "$t_7z"
row "age -r (X25519 recipient)" "$t_age"
row "gpg --symmetric (AES-256, no compression)" "$t_gpg"
row "dd bs=4M conv=fsync (the floor)" "$t_dd"
if [ -n "$before" ]; then
  row "before: kvd e -m3" "$b_m3"
  row "before: kvd e -m0" "$b_m0"
  row "before: kvd d" "$b_d"
fi
echo
goal "kvd e -m3 / floor" "$(awk -v a="$t_m3" -v b="$t_dd" 'BEGIN { print a / b }')" "<=" 1.15
goal "kvd d / floor" "$(awk -v a="$t_d" -v b="$t_dd" 'BEGIN { print a / b }')" "<=" 1.15
goal "kvd e -m3 / age" "$(awk -v a="$t_m3" -v b="$t_age" 'BEGIN { print a / b }')" "<=" 0.75
goal "kvd e -m0, MB/s" "$(awk -v t="$t_m0" -v b="$bytes" 'BEGIN { print b / t / 1e6 }')" ">=" 720

[ "${BENCH_RSS:-1}" = 1 ] || exit 0
# Peak resident size in KiB while encrypting and decrypting a 1 GiB file.
. "$root/bench/peak_rss.sh"
rm -rf out* arch3.kx3 data.bin
head -c 1G /dev/urandom >big.bin
rss_e=$(peak setsid -w "$kvd" e -q -m3 -k "$key" big.kx3 big.bin)
rss_0=$(peak setsid -w "$kvd" e -q -m0 -k "$key" big0.kx3 big.bin)
rm -f big.bin big0.kx3
mkdir out
rss_d=$(cd out && peak setsid -w "$kvd" d -q -k "$key" ../big.kx3)
printf 'peak RSS, 1 GiB file: e -m3 %d KiB, e -m0 %d KiB, d %d KiB   (goal < 32768 KiB)\n' \
  "$rss_e" "$rss_0" "$rss_d"
