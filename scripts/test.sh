#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite through CTest: the embedded
# database's suites, then the server suites (label "postgres") on a throwaway PostgreSQL cluster that
# pg_virtualenv creates and removes around them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "${KORVA_BUILD_DIR:-$root/build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -LE postgres "$@"
pg_virtualenv env QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" -L postgres "$@"
"$root/scripts/check-package.sh"
