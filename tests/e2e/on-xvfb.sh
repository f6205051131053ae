#!/usr/bin/env bash
# Runs a command on the virtual screen that xvfb-fixture.sh started.
#   on-xvfb.sh STATEFILE COMMAND [ARGS...]
set -euo pipefail
state=$1; shift
read -r display _ <"$state"
export DISPLAY=$display
exec "$@"
