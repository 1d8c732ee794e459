#!/usr/bin/env bash
# Measures, side by side in one run, the encryption of a 256 MiB file by `velsaro` against the
# I/O floor (`cat src > a && cat src > b`: the same two reads and two writes of the whole file),
# the byte-at-a-time job on a small file, and the peak memory of `velsaro`. Medians of 3 runs.
#
# usage: bench/run.sh BUILD_DIR        (make bench runs it on the default build directory)
set -euo pipefail
export LC_ALL=C

build_dir=$(cd "${1:-build}" && pwd)
size_mib=${VELSARO_BENCH_MIB:-256}
small_kib=${VELSARO_BENCH_SMALL_KIB:-256}
runs=3

cmake --build "$build_dir" --target velsaro velsaro_byte_job >/dev/null
velsaro=$build_dir/cli/velsaro
byte_job=$build_dir/bench/velsaro_byte_job

work=$(mktemp -d "${TMPDIR:-/tmp}/velsaro-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

echo "Préparation : fichier aléatoire de $size_mib Mio dans $work"
head -c "$((size_mib * 1024 * 1024))" /dev/urandom >src
head -c "$((small_kib * 1024))" src >small
printf 'mot de passe \xc3\xa9\xe2\x82\xac' >password        # UTF-8, as velsaro reads it
printf 'mot de passe \xe9\x80' >password.cp1252              # the same password as bytes
cat src >/dev/null                                            # source in the page cache

# Seconds taken by the command, with the files it writes removed first.
seconds() {
  rm -f a b out.cod small.cod Quilm.F_out_tmp.delete_this_file
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null
  end=$(date +%s.%N)
  calc "$end - $start"
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }
median() { printf '%s\n' "$@" | sort -g | sed -n "$(((${#@} + 1) / 2))p"; }

io_floor() { cat src >a && cat src >b; }
encode_big() { "$velsaro" encode --password-file password src out.cod; }
byte_job_small() { "$byte_job" small small.cod password.cp1252; }

floor_times=() velsaro_times=() byte_times=()
for ((run = 1; run <= runs; run++)); do
  floor_times+=("$(seconds io_floor)")
  velsaro_times+=("$(seconds encode_big)")
done
for ((run = 1; run <= runs; run++)); do
  byte_times+=("$(seconds byte_job_small)")
done

# The two jobs write the same bytes: check it on the small file.
"$velsaro" encode --password-file password small velsaro-small.cod
"$byte_job" small small.cod password.cp1252
cmp -s velsaro-small.cod small.cod || { echo "velsaro and the byte job disagree" >&2; exit 1; }

peak_kib=$( { /usr/bin/time -v "$velsaro" encode --password-file password src out.cod; } 2>&1 |
  sed -n 's/.*Maximum resident set size (kbytes): //p')

floor=$(median "${floor_times[@]}")
fast=$(median "${velsaro_times[@]}")
slow=$(median "${byte_times[@]}")
slow_per_mib=$(calc "$slow * 1024 / $small_kib")
fast_per_mib=$(calc "$fast / $size_mib")

printf '\n%-52s %12s\n' "Mesure (médiane de $runs)" "secondes"
printf '%-52s %12.3f\n' "plancher E/S : cat src > a && cat src > b ($size_mib Mio)" "$floor"
printf '%-52s %12.3f\n' "velsaro encode ($size_mib Mio)" "$fast"
printf '%-52s %12.2fx   (objectif <= 1,5x)\n' "rapport velsaro / plancher" "$(calc "$fast / $floor")"
printf '%-52s %12.3f\n' "travail octet par octet ($small_kib Kio)" "$slow"
printf '%-52s %12.3f\n' "  par Mio, octet par octet" "$slow_per_mib"
printf '%-52s %12.4f\n' "  par Mio, velsaro" "$fast_per_mib"
printf '%-52s %12.0fx\n' "  gain par Mio" "$(calc "$slow_per_mib / $fast_per_mib")"
printf '%-52s %12.1f Mio   (objectif < 16 Mio)\n' "mémoire maximale de velsaro" "$(calc "$peak_kib / 1024")"
