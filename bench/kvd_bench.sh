#!/usr/bin/env bash
# kvd against its peers, in one run on the same data:
#   kvd e -m3        vs  openssl enc -des-ede3          (target ratio <= 0.1)
#   kvd d            vs  openssl enc -d -des-ede3       (target ratio <= 0.1)
#   stub d           vs  kvd d, on the same archive     (target ratio <= 1.2)
#   kvd w            vs  shred -n0 -z -u, on copies     (target ratio <= 1.2)
#   kvd l -r '*.C'   vs  find -iname '*.c', 50 000 files (target ratio <= 1.5)
# kvd's peak resident size while encrypting and decrypting a 1 GiB file
# (target < 32 MiB), and the stub's room left within its 31460 bytes.
#
# Usage: bench/kvd_bench.sh [path/to/kvd]   (default: build/bin/kvd)
# Environment: BENCH_MIB (default 256), BENCH_FILES (default 16),
#              BENCH_TREE (default 50000), BENCH_REPEAT (default 3, best time kept).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
kvd="$(realpath "${1:-$root/build/bin/kvd}")"
mib=${BENCH_MIB:-256}
files=${BENCH_FILES:-16}
tree=${BENCH_TREE:-50000}
repeat=${BENCH_REPEAT:-3}
key=BenchKey-0123456789abcdef
hexkey=$(printf '%s' "${key:0:24}" | od -An -tx1 | tr -d ' \n')

[ -x "$kvd" ] || { echo "kvd not found: $kvd" >&2; exit 1; }
for tool in openssl shred find setsid; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done

work=$(mktemp -d /tmp/kvd-bench.XXXXXX)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

# kvd without a controlling terminal, so that answers come from stdin and the
# progress dots go to stderr.
run_kvd() { setsid -w "$kvd" "$@"; }

. "$root/bench/best_of.sh"

report() {  # name kvd-seconds peer-seconds target
  local ratio
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.4f", a / b }')
  printf '%-28s kvd %8.3f s   peer %8.3f s   ratio %5.2f   (target <= %s)\n' "$1" "$2" "$3" \
    "$ratio" "$4"
}

echo "Preparing ${mib} MiB in ${files} files and a tree of ${tree} files under $work ..."
mkdir -p "$work/data"
per=$((mib / files))
for i in $(seq -w 1 "$files"); do
  head -c "$((per << 20))" /dev/urandom >"$work/data/file$i.bin"
done

# --- encrypt -------------------------------------------------------------
kvd_encrypt() { (cd "$work/data" && rm -f ../arch.kx3 && run_kvd e -q -m3 -k "$key" ../arch.kx3 '*.BIN'); }
ssl_encrypt() {
  mkdir -p "$work/ssl"
  for f in "$work"/data/*.bin; do
    openssl enc -des-ede3 -K "$hexkey" -nosalt -in "$f" -out "$work/ssl/$(basename "$f").enc"
  done
}
t_kvd=$(best_of -k : kvd_encrypt)
t_ssl=$(best_of -k : ssl_encrypt)
report "encrypt (triple DES)" "$t_kvd" "$t_ssl" 0.1

# --- decrypt -------------------------------------------------------------
kvd_decrypt() { rm -rf "$work/out" && mkdir "$work/out" && (cd "$work/out" && run_kvd d -q -f -k "$key" ../arch.kx3); }
ssl_decrypt() {
  mkdir -p "$work/sslout"
  for f in "$work"/ssl/*.enc; do
    openssl enc -d -des-ede3 -K "$hexkey" -nosalt -in "$f" -out "$work/sslout/$(basename "$f" .enc)"
  done
}
t_kvd=$(best_of -k : kvd_decrypt)
t_ssl=$(best_of -k : ssl_decrypt)
cmp -s "$work/out/file$(seq -w 1 "$files" | head -1).bin" "$work/data/file$(seq -w 1 "$files" | head -1).bin" ||
  { echo "kvd round trip differs" >&2; exit 1; }
report "decrypt (triple DES)" "$t_kvd" "$t_ssl" 0.1
t_kvd_d=$t_kvd
rm -rf "$work/ssl" "$work/sslout" "$work/out"

# --- self-decrypting program ---------------------------------------------
(cd "$work/data" && run_kvd e -q -s -m3 -k "$key" ../arch.exe '*.BIN')
stub_decrypt() { rm -rf "$work/out" && mkdir "$work/out" && (cd "$work/out" && setsid -w ../arch.exe d -q -f -k "$key"); }
t_stub=$(best_of -k : stub_decrypt)
cmp -s "$work/out/file$(seq -w 1 "$files" | head -1).bin" "$work/data/file$(seq -w 1 "$files" | head -1).bin" ||
  { echo "stub round trip differs" >&2; exit 1; }
printf '%-28s stub %7.3f s   kvd d %7.3f s   ratio %5.2f   (target <= 1.2)\n' "stub d (triple DES)" \
  "$t_stub" "$t_kvd_d" "$(awk -v a="$t_stub" -v b="$t_kvd_d" 'BEGIN { printf "%.4f", a / b }')"
size_file="$(dirname "$kvd")/../sfxstub/sfxstub.size"
if [ -r "$size_file" ]; then
  printf '%-28s %d bytes of 31460, %d to spare\n' "stub size" "$(cat "$size_file")" \
    "$((31460 - $(cat "$size_file")))"
fi
rm -rf "$work/out" "$work/arch.exe"

# --- wipe ----------------------------------------------------------------
copy_for_kvd() { rm -rf "$work/w1" && cp -r "$work/data" "$work/w1" && sync; }
copy_for_shred() { rm -rf "$work/w2" && cp -r "$work/data" "$work/w2" && sync; }
kvd_wipe() { (cd "$work/w1" && printf y | run_kvd w '*.BIN'); }
shred_wipe() { shred -n0 -z -u "$work"/w2/*.bin; }
t_kvd=$(best_of -k copy_for_kvd kvd_wipe)
t_ssl=$(best_of -k copy_for_shred shred_wipe)
report "wipe" "$t_kvd" "$t_ssl" 1.2
rm -rf "$work/w1" "$work/w2" "$work/arch.kx3"

# --- locate --------------------------------------------------------------
dirs=50
per_dir=$((tree / dirs / 2))
for d in $(seq -w 1 "$dirs"); do
  mkdir -p "$work/tree/d$d"
  (cd "$work/tree/d$d" && touch $(seq -f 'f%05g.c' 1 "$per_dir") $(seq -f 'g%05g.txt' 1 "$per_dir"))
done
kvd_locate() { (cd "$work/tree" && run_kvd l -r '*.C'); }
find_locate() { find "$work/tree" -iname '*.c'; }
kvd_locate >/dev/null 2>&1 || true  # warm the cache
t_kvd=$(best_of -k : kvd_locate)
t_ssl=$(best_of -k : find_locate)
report "locate (${tree} files)" "$t_kvd" "$t_ssl" 1.5
rm -rf "$work/tree"

# --- memory --------------------------------------------------------------
truncate -s 1G "$work/big.bin"
# Peak resident size in KiB.
. "$root/bench/peak_rss.sh"
rss_e=$(cd "$work" && peak setsid -w "$kvd" e -q -m3 -k "$key" big.kx3 big.bin)
rm -f "$work/big.bin"
mkdir "$work/bigout"
rss_d=$(cd "$work/bigout" && peak setsid -w "$kvd" d -q -k "$key" ../big.kx3)
printf 'peak RSS, 1 GiB file:        encrypt %d KiB, decrypt %d KiB   (target < 32768 KiB)\n' \
  "$rss_e" "$rss_d"
