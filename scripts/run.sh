#!/usr/bin/env bash
# Installs what is missing, builds, and starts the stand-in host with the plug-in on the demo database.
# Extra arguments go to korva-host (see build/bin/korva-host --help), e.g. --db FILE, --language 3.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${KORVA_BUILD_DIR:-$root/build}/bin/korva-host" "$@"
