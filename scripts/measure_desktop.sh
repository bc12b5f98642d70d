#!/usr/bin/env bash
# Measures what the game costs a desktop: the real program in a window of a
# virtual X server, with SDL's null audio device, and the CPU time of the
# whole process (user and system, from /proc) over 20 seconds of each state,
# and how often its threads woke (their context switches, a second); the
# peak memory of the process with a window. Several runs of each.
#
#   bash scripts/measure_desktop.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to build/src/episodes/lq3 (its data: build/data/lq3);
# RUNS to 3. Needs xvfb-run, xdotool and ImageMagick's import (scripts/setup.sh
# installs them). The states in play are reached as a user reaches them: a
# new player's name typed at the name entry, the figure chosen, the story
# cut short and "Play game" chosen in the menu. A picture of the window at
# the end of each state goes to build/measure_desktop/, to show that play
# was really under way.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/src/episodes/lq3}")
runs=${2:-3}
episode=$(basename "$program")
data=$(realpath "$(dirname "$program")/../../data/$episode")
shots=$(realpath -m build/measure_desktop)
mkdir -p "$shots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One state in its own X server: STATE is startup, idle, walking or quiet.
cat >"$work/state.sh" <<'STATE'
#!/usr/bin/env bash
set -u
state=$1 program=$2 data=$3 out=$4 shot=$5
window_seconds=20
name_entry_open=37 # seconds: the start-up pictures have passed, the name entry waits
play_settled=45    # the title card is over and play has begun
export XDG_DATA_HOME=$(mktemp -d) # a new player every run: a copy of the data, since
cp -r "$data" "$XDG_DATA_HOME/data"  # a writable data directory keeps the players
data=$XDG_DATA_HOME/data
extra=()
[ "$state" = quiet ] && extra=(--no-music)
SDL_AUDIODRIVER=dummy "$program" --data "$data" "${extra[@]}" >/dev/null 2>&1 &
pid=$!
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'; }
xdotool search --sync --name Lexiquest windowfocus --sync >/dev/null 2>&1 || true
if [ "$state" != startup ]; then
  sleep "$name_entry_open"
  xdotool type --delay 100 ann
  for key in Return Return Escape Return; do sleep 0.3; xdotool key "$key"; done
  sleep "$(echo "$play_settled - $name_entry_open - 1.8" | bc)"
fi
start=$(cpu)
woke=$(switches)
begun=$(date +%s.%N)
end=$(echo "$begun + $window_seconds" | bc)
if [ "$state" = walking ]; then
  key=Right
  while (($(echo "$(date +%s.%N) < $end - 3" | bc))); do
    xdotool keydown $key; sleep 3; xdotool keyup $key
    [ $key = Right ] && key=Left || key=Right
  done
fi
sleep "$(echo "$end - $(date +%s.%N)" | bc)"
stop=$(cpu)
slept=$(switches)
elapsed=$(echo "$(date +%s.%N) - $begun" | bc)
peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
import -window root "$shot" 2>/dev/null || true
kill "$pid"
wait "$pid" 2>/dev/null || true
rm -rf "$XDG_DATA_HOME"
hz=$(getconf CLK_TCK)
echo "$state $(echo "scale=2; 100 * ($stop - $start) / $hz / $elapsed" | bc) $((peak / 1024))" \
  "$(echo "scale=1; ($slept - $woke) / $elapsed" | bc)" >"$out"
STATE
chmod +x "$work/state.sh"
mkdir "$work/results"

states=(startup idle walking quiet)
for run in $(seq "$runs"); do
  for state in "${states[@]}"; do
    xvfb-run -a -s '-screen 0 1280x1024x24' "$work/state.sh" "$state" "$program" "$data" \
      "$work/results/$state.$run" "$shots/$episode.$state.$run.png" &
  done
  wait
done

summary() { # values... -> min median max
  sort -n | awk '{v[NR] = $1} END {printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
cpu_of() { cat "$work/results/$1".* | awk '{print $2}' | summary; }
wakes_of() { cat "$work/results/$1".* | awk '{print $4}' | summary; }
echo "$program, $runs runs of 20 s each (min / median / max), load $(cut -d' ' -f1-3 /proc/loadavg):"
printf '  %-44s %s %% of one core, woken %s a second\n' "start-up pictures, no key" "$(cpu_of startup)" "$(wakes_of startup)"
printf '  %-44s %s %% of one core, woken %s a second\n' "play, no key, music" "$(cpu_of idle)" "$(wakes_of idle)"
printf '  %-44s %s %% of one core, woken %s a second\n' "play while walking" "$(cpu_of walking)" "$(wakes_of walking)"
printf '  %-44s %s %% of one core, woken %s a second\n' "--no-music, play, no key" "$(cpu_of quiet)" "$(wakes_of quiet)"
printf '  %-44s %s MB\n' "peak memory with a window" "$(cat "$work"/results/* | awk '{print $3}' | summary)"
echo "  pictures of the window at the end of each state: $shots"
