#!/usr/bin/env bash
# The self-decrypting program against kvd, in one run on the same archive:
#   stub d  vs  kvd d, one DES III member of BENCH_MIB MiB     (target ratio <= 1.2)
#   the same with KRYVOX_DES_KERNEL=portable for both (the processor without AVX2),
#   and one S-Rotor member: what the stub's parts built for size cost
# Runs alternate between the two programs; each figure is the best of
# BENCH_REPEAT runs, with the median beside it. Also the stub's room left
# within its 31460 bytes.
#
# Usage: bench/stub_bench.sh [path/to/kvd]   (default: build/bin/kvd)
# Environment: BENCH_MIB (default 256), BENCH_REPEAT (default 7).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
kvd="$(realpath "${1:-$root/build/bin/kvd}")"
mib=${BENCH_MIB:-256}
repeat=${BENCH_REPEAT:-7}
key=BenchKey-0123456789abcdef

[ -x "$kvd" ] || { echo "kvd not found: $kvd" >&2; exit 1; }
work=$(mktemp -d /tmp/stub-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

echo "Preparing one file of ${mib} MiB under $work ..."
mkdir -p "$work/data"
head -c "$((mib << 20))" /dev/urandom >"$work/data/BIG.BIN"
# Both from the same member: behind the stub, the same archive as the plain
# one (DES has no random part for whole groups).
for m in 3 0; do
  (cd "$work/data" && setsid -w "$kvd" e -q -m$m -k "$key" ../arch$m.kx BIG.BIN >/dev/null 2>&1)
  (cd "$work/data" && setsid -w "$kvd" e -q -s -m$m -k "$key" ../arch$m.exe BIG.BIN >/dev/null 2>&1)
done
cmp -s <(tail -c +31461 "$work/arch3.exe") "$work/arch3.kx" ||
  { echo "the archive behind the stub differs from the plain one" >&2; exit 1; }

now() { date +%s.%N; }
# time_one <command...>: wall seconds of one run in a fresh output directory,
# after a sync so that no run pays for the write-back of an earlier one.
time_one() {
  rm -rf "$work/out" && mkdir "$work/out" && sync
  local start end
  start=$(now)
  (cd "$work/out" && setsid -w "$@" >/dev/null 2>&1) || true
  end=$(now)
  cmp -s "$work/out/BIG.BIN" "$work/data/BIG.BIN" || { echo "round trip differs: $*" >&2; exit 1; }
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f\n", b - a }'
}

# best and median of a list of seconds
summary() { sort -g | awk '{ t[NR] = $1 } END { printf "%.3f %.3f", t[1], t[int((NR + 1) / 2)] }'; }

compare() {  # label method target
  local kvd_times="" stub_times=""
  for _ in $(seq "$repeat"); do
    kvd_times+="$(time_one "$kvd" d -q -f -k "$key" "../arch$2.kx")"$'\n'
    stub_times+="$(time_one "../arch$2.exe" d -q -f -k "$key")"$'\n'
  done
  read -r kb km <<<"$(printf '%s' "$kvd_times" | summary)"
  read -r sb sm <<<"$(printf '%s' "$stub_times" | summary)"
  printf '%-24s stub %6.3f s (median %6.3f)   kvd d %6.3f s (median %6.3f)   ratio %4.2f (median %4.2f)   %s\n' \
    "$1" "$sb" "$sm" "$kb" "$km" "$(awk -v a="$sb" -v b="$kb" 'BEGIN { printf "%.4f", a / b }')" \
    "$(awk -v a="$sm" -v b="$km" 'BEGIN { printf "%.4f", a / b }')" "$3"
}

echo "load: $(uptime)"
compare "d, ${mib} MiB DES III" 3 "(target <= 1.2)"
KRYVOX_DES_KERNEL=portable compare "d, portable kernel" 3 "(without AVX2)"
compare "d, ${mib} MiB S-Rotor" 0 "(S-Rotor)"
size_file="$(dirname "$kvd")/../sfxstub/sfxstub.size"
if [ -r "$size_file" ]; then
  printf '%-24s %d bytes of 31460, %d to spare\n' "stub size" "$(cat "$size_file")" \
    "$((31460 - $(cat "$size_file")))"
fi
echo "load: $(uptime)"
