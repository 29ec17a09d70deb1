#!/usr/bin/env bash
# Sets up the machine, builds Quorvel and starts it from its program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
BUILD_DIR="${QUORVEL_BUILD_DIR:-build}"
exec "$BUILD_DIR/Quorvel/Quorvel" "$@"
