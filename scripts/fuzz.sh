#!/usr/bin/env bash
# Builds the fuzz targets (clang-14, libFuzzer, ASan and UBSan) into build-fuzz/ and runs each
# for the given number of seconds (60 unless told), seeded from data/. A finding fails its
# test; libFuzzer leaves the input as build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh --fuzz
CXX=clang++-14 cmake -S . -B build-fuzz -DLISDOR_FUZZ=ON -DLISDOR_BENCH=OFF \
  -DLISDOR_FUZZ_SECONDS="$seconds" >/dev/null
targets=(lisdor-tool)
for name in quest index passage cache records mmh compare suivi records_import; do
  targets+=("${name}_fuzz")
done
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
(cd build-fuzz && ctest -C Fuzz -L fuzz --output-on-failure -j"${LISDOR_FUZZ_JOBS:-4}")
