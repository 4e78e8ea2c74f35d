#!/bin/sh
# Usage: with-small-disk.sh COMMAND [ARGS...]
# Runs COMMAND with PARLONIX_SMALL_DISK naming the root of a file system of its own of 4 MiB (a
# tmpfs in a private mount namespace, gone when COMMAND ends), so a test can fill a disk. As root
# the namespace is made directly; otherwise inside a user namespace.
if [ -z "$PARLONIX_SMALL_DISK_NS" ]; then
  export PARLONIX_SMALL_DISK_NS=1
  if [ "$(id -u)" -eq 0 ]; then
    exec unshare --mount --propagation private "$0" "$@"
  else
    exec unshare --map-root-user --mount --propagation private "$0" "$@"
  fi
fi
D=$(mktemp -d)
if ! mount -t tmpfs -o size=4m tmpfs "$D"; then
  echo "with-small-disk: cannot mount a tmpfs at $D" >&2
  exit 1
fi
export PARLONIX_SMALL_DISK="$D"
"$@"
rc=$?
umount "$D" 2>/dev/null
rmdir "$D" 2>/dev/null
exit $rc
