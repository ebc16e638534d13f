# shellcheck shell=bash disable=SC2154
# Sourced by wine-run. Owns the reaping: what a run leaves behind (its Wine, its Xvfb,
# its prefix and its own folder) undone by the run at its end or by a reaper outside
# its process tree, and the reaper of a harness script's folder (--reap-folder). A
# process is signalled only while its id still names the process recorded with it.
# Uses wine-run's $wineserver.

# A process's start time (clock ticks since boot): with its id, it names that process
# alone, as an id is given again once its process has ended.
process_start_time() {
  local stat
  stat=$(<"/proc/$1/stat") 2>/dev/null || return 1
  stat=${stat##*) }
  set -- $stat
  echo "${20}"
}

# Signals the process PID only while it is still the one that started at START.
kill_if_still_started_at() {
  local pid="$1" start="${2:-}"
  [[ "$(process_start_time "$pid")" == "$start" ]] && kill "$pid" 2>/dev/null
  return 0
}

# Everything a run leaves behind, undone. Safe to do twice: the run itself does it at
# its end, and the reaper again when the run was killed before it could.
undo_run() {
  local state="$1" settle_first="${2:-}" prefix=""
  local -
  set +e
  [[ -d "$state" ]] || return 0
  [[ -f "$state/prefix" ]] && prefix=$(<"$state/prefix")
  if [[ -n "$prefix" ]]; then
    [[ -n "$settle_first" ]] && WINEPREFIX="$prefix" timeout 120 "$wineserver" -w >/dev/null 2>&1
    WINEPREFIX="$prefix" "$wineserver" -k >/dev/null 2>&1
  fi
  [[ -s "$state/xvfb" ]] && kill_if_still_started_at $(<"$state/xvfb")
  [[ -n "$prefix" && -f "$state/own-prefix" ]] && rm -rf "$prefix"
  rm -rf "$state"
  return 0
}

# The reaper (--reap STATE): waits, outside the run's process tree, until the run has
# closed its lock, that is until it ended in any way, then undoes what is left of it.
reap_run() {
  local state="$1"
  exec 8<"$state/lock"
  flock 8
  exec 8<&-
  undo_run "$state" || true
}

# The reaper of a harness script's folder (--reap-folder FOLDER), started by the script
# as wine-run starts its own: once the script has closed FOLDER/lock (it ended in any
# way, SIGKILL included), it ends the Wine server of every prefix in the folder, which
# cannot be found once its prefix is gone, and removes the folder.
reap_script_folder() {
  local folder="$1" started
  exec 8<"$folder/lock"
  flock 8
  exec 8<&-
  # A run of wine-run whose folder lies in it is undone by its own reaper first, which
  # finds the run's Wine through the prefix and would make the prefix's folder anew.
  started=$SECONDS
  while (( SECONDS - started < 120 )) && [[ -n "$(find "$folder" -maxdepth 2 -name 'zw-run.*' -print -quit)" ]]; do
    sleep 0.2
  done
  find "$folder" -maxdepth 3 -name system.reg -printf '%h\n' 2>/dev/null | while read -r wine_prefix; do
    WINEPREFIX="$wine_prefix" "$wineserver" -k >/dev/null 2>&1 || true
  done
  rm -rf "$folder"
}
