# Sourced by the benchmark scripts, which set $repeat.
# best_of [-k] <prepare> <command...>: the shortest wall time of $repeat runs,
# in seconds. The prepare function (: for none) and a sync run untimed before
# each, so that no run pays for the write-back of an earlier one. A failing
# run ends the benchmark; with -k it counts as timed.
best_of() {
  local keep_going=0 prepare best="" start end t
  if [ "$1" = -k ]; then
    keep_going=1
    shift
  fi
  prepare=$1
  shift
  for _ in $(seq "$repeat"); do
    "$prepare"
    sync
    start=$(date +%s.%N)
    if ! "$@" >/dev/null 2>&1 && [ "$keep_going" -eq 0 ]; then
      echo "failed: $*" >&2
      exit 1
    fi
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }')
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}
