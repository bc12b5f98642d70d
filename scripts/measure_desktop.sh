#!/usr/bin/env bash
# Measures what the game costs a desktop: the real program in a window of a
# virtual X server, with SDL's null audio device, and the CPU time of the
# whole process (user and system, from /proc) over 20 seconds of each state,
# and how often its threads woke (their context switches, a second); the
# peak memory of the process with a window. Several runs of each.
#
#   [STATES="menu_quiet name_quiet ..."] bash scripts/measure_desktop.sh [PROGRAM] [RUNS]
#
# PROGRAM defaults to build/src/episodes/lq3 (its data: build/data/lq3);
# RUNS to 3; STATES to every state below. Needs xvfb-run, xdotool and
# ImageMagick's import (scripts/setup.sh installs them). The states in play
# are reached as a user reaches them: a new player's name typed at the name
# entry, the figure chosen, the story cut short and "Play game" chosen in
# the menu. The screens that wait only for a key are measured standing: the
# name entry, the main menu (the story cut short) and the help overlay in
# play, each with and without music. A picture of the window at the end of
# each state goes to build/measure_desktop/, to show that play was really
# under way.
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

# One state in its own X server: STATE is startup, idle, walking, quiet,
# or name, menu, overlay (with music), name_quiet, menu_quiet, overlay_quiet.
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
case $state in quiet | *_quiet) extra=(--no-music) ;; esac
SDL_AUDIODRIVER=dummy "$program" --data "$data" "${extra[@]}" >/dev/null 2>&1 &
pid=$!
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { cat /proc/"$pid"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'; }
xdotool search --sync --name Lexiquest windowfocus --sync >/dev/null 2>&1 || true
keys=(Return Return Escape Return) # the name, the figure, the story cut short, "Play game"
[[ $state == menu* ]] && keys=(Return Return Escape)
case $state in
  startup) ;;
  name*) sleep "$play_settled" ;;
  *)
    sleep "$name_entry_open"
    xdotool type --delay 100 ann
    for key in "${keys[@]}"; do sleep 0.3; xdotool key "$key"; done
    sleep "$(echo "$play_settled - $name_entry_open - 1.8" | bc)"
    ;;
esac
if [[ $state == overlay* ]]; then # the help, opened once play has begun
  xdotool key h
  sleep 1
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

read -ra states <<<"${STATES:-startup idle walking quiet name name_quiet menu menu_quiet overlay overlay_quiet}"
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
label_of() {
  case $1 in
    startup) echo "start-up pictures, no key" ;;
    idle) echo "play, no key, music" ;;
    walking) echo "play while walking" ;;
    quiet) echo "--no-music, play, no key" ;;
    name) echo "name entry, no key, music" ;;
    menu) echo "main menu, no key, music" ;;
    overlay) echo "help overlay in play, music" ;;
    *_quiet) echo "--no-music, $(label_of "${1%_quiet}" | sed 's/, music$//')" ;;
  esac
}
echo "$program, $runs runs of 20 s each (min / median / max), load $(cut -d' ' -f1-3 /proc/loadavg):"
for state in "${states[@]}"; do
  printf '  %-44s %s %% of one core, woken %s a second\n' "$(label_of "$state")" "$(cpu_of "$state")" "$(wakes_of "$state")"
done
printf '  %-44s %s MB\n' "peak memory with a window" "$(cat "$work"/results/* | awk '{print $3}' | summary)"
echo "  pictures of the window at the end of each state: $shots"
