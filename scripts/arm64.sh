#!/usr/bin/env bash
# Cross-builds everything for 64-bit Arm and checks it under qemu-user: the test programs
# of the cores, and compare --batch giving the same bytes as the native build on random
# cases. Tests that start other programs, fork or wait on threads are left to a real Arm
# machine: qemu-user neither starts Arm programs from them nor wakes waiting threads reliably.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --arm64
scripts/build.sh build
cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLISDOR_BENCH=OFF
cmake --build build-arm64 -j"$(nproc)"
# The cross loader in /usr/aarch64-linux-gnu would otherwise take the C library of the :arm64
# packages, another build than its own, and a child forked under that pair never runs on.
run() { qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib "$@"; }
for t in platform questionnaire records analysis data tv shell; do
  (cd build-arm64 && run "./${t}_tests" --gtest_brief=1 \
     --gtest_filter='-*DeathTest*:FileLock.ReleasedWhenTheHolderDies:Printer.*')
done
# The same answers from both builds, on random cases with refused lines among them.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp data/*.Txt data/*.Lsr data/*.Dta "$work"
python3 - >"$work/cases" <<'PY'
import random
r = random.Random(5)
for i in range(3000):
    p = r.choice((0.05, 0.33, 0.9))  # thin, average and full cases
    line = ''.join(str(r.randrange(10)) if r.random() < p else '-' for _ in range(278))
    print(line if i % 97 else line[:-1] + 'x')
PY
root=$(pwd)
for build in build build-arm64; do
  status=0
  if [ "$build" = build ]; then
    (cd "$work" && "$root/build/lisdor-tool" compare --batch --jobs 1 <cases >"$build" 2>&1) || status=$?
  else
    (cd "$work" && run "$root/build-arm64/lisdor-tool" compare --batch --jobs 1 <cases >"$build" 2>&1) || status=$?
  fi
  echo "status $status" >>"$work/$build"
done
cmp "$work/build" "$work/build-arm64"
echo "arm64: the cores' tests pass; compare --batch gives the same $(wc -l <"$work/build") lines"
