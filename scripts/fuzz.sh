#!/usr/bin/env bash
# Fuzzes the readers of outside files with libFuzzer under AddressSanitizer
# and UndefinedBehaviorSanitizer: the record decoders, the Series T text and
# question readers, the book catalogue reader and the atelier's source reader.
# Each target runs for a bounded time (seconds, default 60) on the seed corpus
# kept in fuzz/corpus/<target>; what it finds new stays in build-fuzz/corpus.
#   scripts/fuzz.sh [seconds per target] [target...]
# Not part of scripts/test.sh or CI.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --fuzz

seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(records series_t_text series_t_questions catalogue atelier_source)

build=build-fuzz
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="$sanitizers -fsanitize=fuzzer-no-link" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" \
  -DBUILD_TESTING=OFF -DODRA_FUZZ=ON >/dev/null
cmake --build "$build" --target $(printf 'fuzz_%s ' "${targets[@]}")

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  echo "== fuzz_$target ($seconds s)"
  if ! "$build/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
       -artifact_prefix="$build/fuzz_$target-" "$build/corpus/$target" "fuzz/corpus/$target" \
       2>"$build/fuzz_$target.log"; then
    status=1
    echo "FAILED: see $build/fuzz_$target.log and the crash file beside it"
  fi
  grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+ *DONE' "$build/fuzz_$target.log" || true
done
exit $status
