#!/bin/sh
# Usage: with-pulse.sh COMMAND [ARGS...]
# Runs COMMAND against a throwaway PulseAudio (no config files, no autospawn) that has a null
# sink "spk" and a virtual microphone "vmic" fed from the FIFO named in PARLONIX_VMIC_FIFO
# (16 kHz mono s16le). The daemon is stopped by its PID afterwards, whatever COMMAND returns.
D=$(mktemp -d)
mkdir -p "$D/runtime"
export PULSE_RUNTIME_PATH="$D/runtime" HOME="$D" PULSE_SERVER="unix:$D/native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
  --log-target=file:"$D/pulse.log" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$D/native" \
  -L "module-null-sink sink_name=spk rate=16000 channels=1" \
  -L "module-pipe-source source_name=vmic file=$D/vmic.fifo format=s16le rate=16000 channels=1" \
  -L "module-always-sink" >/dev/null 2>&1 &
PULSE_PID=$!
for i in $(seq 100); do [ -S "$D/native" ] && break; sleep 0.1; done
if [ ! -S "$D/native" ]; then
  echo "with-pulse: PulseAudio did not start" >&2; cat "$D/pulse.log" >&2
  kill "$PULSE_PID" 2>/dev/null; exit 1
fi
pactl set-default-source vmic
pactl set-default-sink spk
export PARLONIX_VMIC_FIFO="$D/vmic.fifo"
"$@"
rc=$?
kill "$PULSE_PID" 2>/dev/null
wait "$PULSE_PID" 2>/dev/null
rm -rf "$D"
exit $rc
