#!/usr/bin/env bash
# Measures, side by side in one run, the encryption of a 256 MiB file by `velsaro` against the
# I/O floor (`cat src > a && cat src > b`: the same two reads and two writes of the whole file),
# the byte-at-a-time job on a small file, and the peak memory of `velsaro`. Medians of 3 runs.
#
# usage: bench/run.sh BUILD_DIR        (make bench runs it on the default build directory)
# Optional: VELSARO_BENCH_MIB (256), VELSARO_BENCH_SMALL_KIB (256, the byte job's file),
# VELSARO_BENCH_RUNS (3). The durations of every run are printed too: on a shared machine the
# best runs say more about the program than the median does.
set -euo pipefail
export LC_ALL=C

build_dir=$(cd "${1:-build}" && pwd)
size_mib=${VELSARO_BENCH_MIB:-256}
small_kib=${VELSARO_BENCH_SMALL_KIB:-256}
runs=${VELSARO_BENCH_RUNS:-3}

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

calc() { awk "BEGIN { printf \"%.4f\", $1 }"; }
minimum() { printf '%s\n' "$@" | sort -g | head -n 1; }
median() { printf '%s\n' "$@" | sort -g | sed -n "$(((${#@} + 1) / 2))p"; }

# Runs the shell command (files it writes removed first); prints "elapsed cpu" in seconds, where
# cpu is user + system time: on a machine shared with other work, the steadier of the two.
measure() {
  rm -f a b out.cod small.cod Quilm.F_out_tmp.delete_this_file
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f "%U %S" -o cpu.txt bash -c "$1" >/dev/null
  end=$(date +%s.%N)
  echo "$(calc "$end - $start") $(awk '{ printf "%.2f", $1 + $2 }' cpu.txt)"
}

export velsaro byte_job
io_floor='cat src >a && cat src >b'
encode_big='"$velsaro" encode --password-file password src out.cod'
byte_job_small='"$byte_job" small small.cod password.cp1252'

floor_wall=() floor_cpu=() fast_wall=() fast_cpu=() slow_wall=() slow_cpu=()
for ((run = 1; run <= runs; run++)); do
  read -r wall cpu < <(measure "$io_floor")
  floor_wall+=("$wall") floor_cpu+=("$cpu")
  read -r wall cpu < <(measure "$encode_big")
  fast_wall+=("$wall") fast_cpu+=("$cpu")
done
for ((run = 1; run <= runs; run++)); do
  read -r wall cpu < <(measure "$byte_job_small")
  slow_wall+=("$wall") slow_cpu+=("$cpu")
done

# The two jobs write the same bytes: check it on the small file.
"$velsaro" encode --password-file password small velsaro-small.cod
"$byte_job" small small.cod password.cp1252
cmp -s velsaro-small.cod small.cod || { echo "velsaro and the byte job disagree" >&2; exit 1; }

peak_kib=$( { /usr/bin/time -v "$velsaro" encode --password-file password src out.cod; } 2>&1 |
  sed -n 's/.*Maximum resident set size (kbytes): //p')

floor=$(median "${floor_wall[@]}") floor_c=$(median "${floor_cpu[@]}")
fast=$(median "${fast_wall[@]}") fast_c=$(median "${fast_cpu[@]}")
slow=$(median "${slow_wall[@]}") slow_c=$(median "${slow_cpu[@]}")
floor_min=$(minimum "${floor_wall[@]}") fast_min=$(minimum "${fast_wall[@]}")
slow_per_mib=$(calc "$slow * 1024 / $small_kib")
fast_per_mib=$(calc "$fast / $size_mib")

row() { printf '%-50s %10s %10s\n' "$@"; }
echo
echo "Durées de chaque passage : plancher ${floor_wall[*]} / velsaro ${fast_wall[*]}" \
  "/ octet par octet ${slow_wall[*]}"
row "Mesure (médiane de $runs)" "durée (s)" "CPU (s)"
row "plancher E/S : cat src > a && cat src > b" "$floor" "$floor_c"
row "velsaro encode --password-file ($size_mib Mio)" "$fast" "$fast_c"
row "rapport velsaro / plancher (objectif <= 1,5)" "$(calc "$fast / $floor")" ""
row "  même rapport sur les meilleurs passages" "$(calc "$fast_min / $floor_min")" ""
row "travail octet par octet ($small_kib Kio)" "$slow" "$slow_c"
row "  par Mio, octet par octet" "$slow_per_mib" ""
row "  par Mio, velsaro" "$fast_per_mib" ""
row "  rapport octet par octet / velsaro, par Mio" "$(calc "$slow_per_mib / $fast_per_mib")" ""
row "mémoire maximale de velsaro, Mio (objectif < 16)" "$(calc "$peak_kib / 1024")" ""
