#!/usr/bin/env bash
# Synthesises the dice rattle played with every roll (assets/audio/dice_roll.mp3):
# a handful of short, filtered noise clicks that slow down and fade like dice settling
# on a table. Needs sox and lame (Debian: apt-get install sox lame).
#   tools/audio/make_dice_roll.sh [output.mp3]
set -euo pipefail

out="${1:-$(cd "$(dirname "$0")/../.." && pwd)/assets/audio/dice_roll.mp3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=44100
# Gaps (seconds) between the hits and their loudness: quick at first, then settling.
gaps=(0.000 0.045 0.060 0.050 0.085 0.070 0.110 0.095 0.140 0.180)
gains=(-2 -4 -3 -6 -5 -8 -9 -12 -14 -18)

parts=()
for i in "${!gaps[@]}"; do
  # One hit: 25 ms of noise, band-passed around a wooden knock, with a fast decay.
  sox -n -r "$rate" -c 1 -b 16 "$work/hit$i.wav" \
    synth 0.025 whitenoise \
    bandpass $((1800 + (i * 337) % 1400)) 900 \
    fade q 0.001 0.025 0.022 \
    gain "${gains[$i]}"
  sox -n -r "$rate" -c 1 -b 16 "$work/gap$i.wav" trim 0 "${gaps[$i]}"
  parts+=("$work/gap$i.wav" "$work/hit$i.wav")
done

sox "${parts[@]}" "$work/rattle.wav" reverb 20 50 30 pad 0 0.15 norm -3
lame --quiet -b 96 -m m "$work/rattle.wav" "$out"
echo "wrote $out"
