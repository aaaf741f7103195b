#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it from the repository root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build --target zantoria
exec ./build/zantoria
