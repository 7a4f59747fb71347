#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times `rsa-demo worksheet` against the same two PDFs made with ReportLab
# (Debian's python3-reportlab, bench/worksheets_reportlab.py, from the CSV
# rsa-demo writes) for classes of 30, 300 and 1,000 names, side by side: the
# best of three runs each, process start included, and how many times faster
# rsa-demo is (goal: at least as fast, 1x, at every size).
#   bench/worksheets_vs_reportlab.sh [path to rsa-demo, default build/rsa-demo]
set -euo pipefail
cd "$(dirname "$0")/.."
demo=${1:-build/rsa-demo}
if [ ! -x "$demo" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default -j"$(nproc)" --target rsa-demo rsa-demo-window >/dev/null
fi
/usr/bin/python3 -c 'import reportlab' 2>/dev/null ||
  { echo "python3-reportlab is missing: apt-get install python3-reportlab" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# best COMMAND...: the least seconds of three runs.
best() {
  local least="" start end took
  for _ in 1 2 3; do
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    took=$(awk -v start="$start" -v end="$end" 'BEGIN { print end - start }')
    least=$(awk -v a="$took" -v b="${least:-$took}" 'BEGIN { print (a < b ? a : b) }')
  done
  echo "$least"
}

printf '%-10s %12s %12s %9s\n' names rsa-demo reportlab speed-up
for count in 30 300 1000; do
  for ((i = 1; i <= count; i++)); do echo "Student $i Müller"; done >"$work/class.txt"
  demo_s=$(best "$demo" worksheet --names "$work/class.txt" --seed 7b \
    --output "$work/class-worksheets.pdf" --answers "$work/class.csv")
  python_s=$(best /usr/bin/python3 bench/worksheets_reportlab.py "$work/class.csv" \
    "$work/rl-worksheets.pdf" "$work/rl-key.pdf")
  pages_demo=$(($(pdfinfo "$work/class-worksheets.pdf" | awk '/^Pages/ { print $2 }') +
    $(pdfinfo "$work/class-ANSWERS-teacher-only.pdf" | awk '/^Pages/ { print $2 }')))
  pages_python=$(($(pdfinfo "$work/rl-worksheets.pdf" | awk '/^Pages/ { print $2 }') +
    $(pdfinfo "$work/rl-key.pdf" | awk '/^Pages/ { print $2 }')))
  ratio=$(awk -v a="$python_s" -v b="$demo_s" 'BEGIN { print a / b }')
  printf '%-10s %11.3fs %11.3fs %8.2fx  (%d and %d pages)%s\n' "$count" "$demo_s" "$python_s" \
    "$ratio" "$pages_demo" "$pages_python" \
    "$(awk -v r="$ratio" 'BEGIN { print (r >= 1 ? "  goal met" : "  goal missed") }')"
done
