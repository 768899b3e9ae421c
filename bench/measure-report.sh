#!/usr/bin/env bash
# Measures the class report at course size: for made-up classes of 100 and
# 1,000 submissions, the page's size and, in headless Chromium, the time from
# navigation to the laid-out page and the time of a sort and of a filter, each
# with the layout it causes (medians of RUNS page loads, measured inside the
# page with performance.now()); then the whole headless Chromium process that
# opens each page and dumps its DOM, beside the same for an empty page.
# Usage: bench/measure-report.sh [runs]; 5 by default. Chromium is the
# chromium on PATH, or KIT_CHROMIUM.
set -euo pipefail
cd "$(dirname "$0")/.."
source bench/median-seconds.sh

runs=${1:-5}
if [[ ! $runs =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: $0 [number of runs]" >&2
    exit 2
fi
chromium=${KIT_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [[ -z $chromium ]]; then
    echo "$0: no chromium on PATH and no KIT_CHROMIUM" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "building sample_report in out/release" >&2
cmake --preset release >/dev/null
cmake --build out/release --parallel 4 --target sample_report >/dev/null

# Run after the page's own script, as a person's first clicks would be.
timing='
(function () {
  var table = document.querySelector("table.grades");
  var layout = function () { return document.body.offsetHeight; };
  layout();
  var opened = performance.now();
  var heading = function (name) {
    return Array.prototype.find.call(table.tHead.rows[0].cells, function (th) {
      return th.textContent === name;
    }).querySelector("button");
  };
  var timed = function (step) {
    var start = performance.now();
    step();
    layout();
    return performance.now() - start;
  };
  var filter = document.getElementById("filter");
  var times = [opened,
    timed(function () { heading("passed").click(); }),
    timed(function () { heading("passed").click(); }),
    timed(function () { heading("signature").click(); }),
    timed(function () { filter.value = "s1"; filter.dispatchEvent(new Event("input")); })];
  var pre = document.createElement("pre");
  pre.id = "timings";
  pre.textContent = times.map(function (t) { return t.toFixed(1); }).join(" ");
  document.body.appendChild(pre);
})();
'
digest=$(printf '%s' "$timing" | openssl dgst -sha256 -binary | base64)

# Chromium's own sandbox refuses to start as root.
flags="--headless --disable-gpu --no-first-run --disable-background-networking \
--disable-component-update --disable-sync"
((EUID != 0)) || flags+=" --no-sandbox"

browse() {
    local profile
    profile=$(mktemp -d "$work/profile-XXXXXX")
    # shellcheck disable=SC2086 # the flags are words
    HOME=$profile "$chromium" $flags "--user-data-dir=$profile" "$@" 2>/dev/null
}

printf '%-12s %12s %10s %10s %10s %10s %10s\n' submissions "page bytes" "open ms" \
    "passed ms" "again ms" "text ms" "filter ms"
pages=()
for submissions in 100 1000; do
    page="$work/report-$submissions.html"
    out/release/bench/sample_report "$submissions" "$page"
    pages+=("$page")
    html=$(<"$page")
    # The timing script is allowed by its digest beside the page's own.
    html=${html/"script-src 'sha256-"/"script-src 'sha256-$digest' 'sha256-"}
    html=${html/"</body>"/"<script>$timing</script>"$'\n'"</body>"}
    printf '%s\n' "$html" >"$work/timed-$submissions.html"
    columns=([0]="" [1]="" [2]="" [3]="" [4]="")
    for ((run = 0; run < runs; ++run)); do
        times=()
        read -r -a times < <(browse --dump-dom "file://$work/timed-$submissions.html" |
            sed -n 's:.*<pre id="timings">\([^<]*\)</pre>.*:\1:p') || true
        if ((${#times[@]} != 5)); then
            echo "$0: the page gave no timings" >&2
            exit 1
        fi
        for i in 0 1 2 3 4; do columns[i]+="${times[i]} "; done
    done
    printf '%-12s %12s' "$submissions" "$(wc -c <"$page")"
    # shellcheck disable=SC2086 # the medians of space-separated numbers
    for i in 0 1 2 3 4; do printf ' %10s' "$(median ${columns[i]})"; done
    printf '\n'
done

printf '<!DOCTYPE html>\n<title>empty</title>\n' >"$work/empty.html"
echo "whole headless Chromium, open and dump the DOM: an empty page, 100 and 1,000 submissions"
whole="HOME=$work $chromium $flags --user-data-dir=$work/whole --dump-dom"
medianSeconds "$runs" bash "$whole file://$work/empty.html" "$whole file://${pages[0]}" \
    "$whole file://${pages[1]}"
printf 'medians: empty %s s, 100 submissions %s s, 1,000 submissions %s s\n' "${medians[@]}"
