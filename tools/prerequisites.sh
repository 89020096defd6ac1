#!/bin/sh
# Installs the Debian packages of tools/prerequisites that the given needs
# call for and that are missing: as root, or through sudo where the user may
# without a password; otherwise it stops with the lines to run.
#   tools/prerequisites.sh LABEL LOG NEED...
# LABEL names the command in messages ("make run"); apt-get's output goes to LOG.
set -eu
label=$1
log=$2
shift 2
table="$(dirname -- "$0")/prerequisites"

wanted=""
while read -r package need command rest; do
  case "$package" in '' | '#'*) continue ;; esac
  # A command that is there already stands for its package, which may have
  # come from elsewhere than Debian (npm with another vendor's nodejs).
  if [ -n "$command" ] && command -v "$command" >/dev/null 2>&1; then continue; fi
  for asked in "$@"; do
    if [ "$need" = "$asked" ]; then wanted="$wanted $package"; fi
  done
done <"$table"
wanted=${wanted# }

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "$label: not a Debian system (no dpkg-query), so these prerequisites are not checked: $wanted" >&2
  exit 0
fi

missing=""
for package in $wanted; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [ "$status" != installed ]; then missing="$missing $package"; fi
done
missing=${missing# }
if [ -z "$missing" ]; then exit 0; fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root="sudo -n"
else
  echo "$label needs these Debian packages, which are not installed: $missing" >&2
  if command -v sudo >/dev/null 2>&1; then
    echo "Install them with these lines, then run $label again:" >&2
    prefix="sudo "
  else
    echo "Install them as root (for example after su -) with these lines, then run $label again:" >&2
    prefix=""
  fi
  echo "  ${prefix}apt-get update" >&2
  echo "  ${prefix}apt-get install $missing" >&2
  exit 1
fi

echo "$label: installing the Debian packages it needs: $missing"
echo "  (apt-get update, then apt-get install${as_root:+ through sudo}; their output goes to $log)"
mkdir -p -- "$(dirname -- "$log")"
# shellcheck disable=SC2086 # $as_root and $missing are lists of words
if ! { $as_root apt-get update && $as_root env DEBIAN_FRONTEND=noninteractive \
       apt-get install -y --no-install-recommends $missing; } >"$log" 2>&1; then
  tail -n 20 -- "$log" >&2
  echo "$label: installing $missing failed (the whole output is in $log)" >&2
  exit 1
fi
