#!/usr/bin/env bash
# Sets up, builds and starts lisdor in the working folder work/, seeded from data/.
# Files already in work/ (the patient records above all) are never overwritten.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build
mkdir -p work
find data -maxdepth 1 -type f ! -name '*.md' -exec cp -n {} work/ \;
cd work
exec ../build/lisdor "$@"
