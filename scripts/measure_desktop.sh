#!/usr/bin/env bash
# Measures what the game costs a desktop: the real program in a window of a
# virtual X server, with SDL's null audio device, and the CPU time of the
# whole process (user and system, from /proc) over 20 seconds of each state;
# the peak memory of the process with a window. Several runs of each.
#
#   bash scripts/measure_desktop.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to build/src/episodes/lq3 (its data: build/data/lq3);
# RUNS to 3. Needs xvfb-run and xdotool (scripts/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/episodes/lq3}")
runs=${2:-3}
episode=$(basename "$program")
data=$(realpath "$(dirname "$program")/../../data/$episode")
window_seconds=20
play_begins=22 # start-up pictures and title card are over, play has begun
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One state in its own X server: STATE is startup, walking or quiet.
cat >"$work/state.sh" <<'STATE'
#!/usr/bin/env bash
set -u
state=$1 program=$2 data=$3 seconds=$4 play_begins=$5 out=$6
extra=()
[ "$state" = quiet ] && extra=(--no-music)
SDL_AUDIODRIVER=dummy "$program" --data "$data" "${extra[@]}" >/dev/null 2>&1 &
pid=$!
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
if [ "$state" != startup ]; then sleep "$play_begins"; fi
xdotool search --sync --name Lexiquest windowfocus --sync >/dev/null 2>&1 || true
start=$(cpu)
begun=$(date +%s.%N)
if [ "$state" = walking ]; then
  end=$(echo "$begun + $seconds" | bc)
  key=Right
  while (($(echo "$(date +%s.%N) < $end - 3" | bc))); do
    xdotool keydown $key; sleep 3; xdotool keyup $key
    [ $key = Right ] && key=Left || key=Right
  done
  sleep "$(echo "$end - $(date +%s.%N)" | bc)"
else
  sleep "$seconds"
fi
stop=$(cpu)
elapsed=$(echo "$(date +%s.%N) - $begun" | bc)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
kill "$pid"
wait "$pid" 2>/dev/null || true
hz=$(getconf CLK_TCK)
echo "$state $(echo "scale=2; 100 * ($stop - $start) / $hz / $elapsed" | bc) $((peak / 1024))" >"$out"
STATE
chmod +x "$work/state.sh"

for run in $(seq "$runs"); do
  for state in startup walking quiet; do
    xvfb-run -a -s '-screen 0 1280x1024x24' "$work/state.sh" "$state" "$program" "$data" \
      "$window_seconds" "$play_begins" "$work/$state.$run" &
  done
  wait
done

summary() { # values... -> min median max
  sort -n | awk '{v[NR] = $1} END {printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
echo "$program, $runs runs of ${window_seconds} s each (min / median / max):"
printf '  %-44s %s %% of one core\n' "start-up pictures, title card, play, no key" \
  "$(cat "$work"/startup.* | awk '{print $2}' | summary)"
printf '  %-44s %s %% of one core\n' "play while walking" "$(cat "$work"/walking.* | awk '{print $2}' | summary)"
printf '  %-44s %s %% of one core\n' "--no-music, play, no key" "$(cat "$work"/quiet.* | awk '{print $2}' | summary)"
printf '  %-44s %s MB\n' "peak memory with a window" "$(cat "$work"/startup.* "$work"/walking.* "$work"/quiet.* | awk '{print $3}' | summary)"
