# shellcheck shell=bash disable=SC2154
# Sourced by wine-run. Owns the display of a run that has none: a private Xvfb, recorded
# for the reaper, and Wine's desktop on it, waited for and started again with a new Wine
# when it does not come. Uses wine-run's $loader and the run's $state.

# A private display. Under load an Xvfb that picks its own display number can stall
# and never name one (seen with many starting at once): such a one is ended and
# another started.
start_xvfb() {
  local displayfile="$state/display" attempt
  for attempt in 1 2 3 4 5 6; do
    : >"$displayfile"
    Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$displayfile" >/dev/null 2>&1 8>&- &
    echo "$! $(process_start_time $!)" >"$state/xvfb"
    for _ in $(seq 200); do [[ -s "$displayfile" ]] && break; sleep 0.05; done
    if [[ -s "$displayfile" ]]; then
      export DISPLAY=":$(head -n1 "$displayfile")"
      return 0
    fi
    kill_if_still_started_at $(<"$state/xvfb")
  done
  echo "wine-run: Xvfb named no display in $attempt tries" >&2
  exit 1
}

# The desktop first. A program that needs Wine's desktop starts its process (explorer.exe)
# and waits only ten seconds for it; on a loaded machine it then goes on without one, and
# later programs of the run can make no window. So the run starts the desktop itself and
# waits until it is on the display. Under load a desktop process has also been seen
# waiting for ever with no desktop on the display, where no program could make a window:
# one that is not there after the two minutes only a hung program takes, or whose process
# has ended, is started again with a Wine of its own.
start_desktop() {
  local attempt started desktop
  for attempt in 1 2 3; do
    "$loader" explorer.exe /desktop </dev/null >/dev/null 2>&1 8>&- &
    desktop=$!
    started=$SECONDS
    while (( SECONDS - started < 120 )); do
      xwininfo -root -children 2>/dev/null | grep -qF -- ' - Wine desktop"' && return 0
      kill -0 "$desktop" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$desktop" 2>/dev/null; then
      echo "wine-run: Wine's desktop is not on the display after 120 s; starting Wine again" >&2
    else
      echo "wine-run: Wine's desktop process ended after $(( SECONDS - started )) s with no desktop on the display; starting Wine again" >&2
    fi
    start_wine_again
  done
  echo "wine-run: Wine's desktop did not come up in $attempt tries" >&2
  exit 1
}
