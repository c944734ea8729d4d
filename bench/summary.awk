# Turns the benchmark results into the figures of the README: ratios against
# the baselines, growth exponents and the memory table.
#
#   awk -f summary.awk [-v kept=1] RESULT.json... MEMORY.txt
#
# RESULT.json: Google Benchmark JSON output of runs with repetitions; the
# median of each benchmark counts. MEMORY.txt: lines "MODE KB", one
# per run of the memory probe; the median of the peaks of each mode counts
# (the start-up time has its own benchmark, bench/startup_bench.cpp). With kept=1
# only the growth and file figures are printed (the runs where the allocator
# keeps freed memory). Exits 1 when a figure is missing.

function ns(value, unit) {
    if (unit == "ns") return value
    if (unit == "us") return value * 1e3
    if (unit == "ms") return value * 1e6
    return value * 1e9
}

function show(t) {
    if (t == "") return "-"
    if (t < 1e3) return sprintf("%.0f ns", t)
    if (t < 1e6) return sprintf("%.2f us", t / 1e3)
    if (t < 1e9) return sprintf("%.2f ms", t / 1e6)
    return sprintf("%.2f s", t / 1e9)
}

function need(name) {
    if (!(name in median)) {
        printf "  %s: no result (the benchmark failed or did not run)\n", name
        missing = 1
        return 0
    }
    return 1
}

function ratio(a, b) { return sprintf("%.2f", median[a] / median[b]) }

function verdict(ok) { return ok ? "met" : "missed" }

# Slope of log(time) over log(total length) between two part lengths.
function exponent(family, from, to) {
    return log(median[family "/" to] / median[family "/" from]) / log(to / from)
}

function growth(family,    n, i, line, label) {
    line = ""
    for (i = 1; i <= 4; ++i) {
        n = family "/" size[i]
        if (!need(n)) return
        line = line sprintf("%12s", show(median[n]))
    }
    label = family
    sub(/^BM_/, "", label)
    printf "  %-16s%s   exponent %.2f", label, line, exponent(family, 1000, 1000000)
    printf "  (per tenfold: %.2f %.2f %.2f)\n", exponent(family, 10, 1000) , exponent(family, 1000, 100000),
           exponent(family, 100000, 1000000)
}

function sortedMedian(list,    n, a, i, j, t) {
    n = split(list, a, " ")
    for (i = 2; i <= n; ++i)
        for (j = i; j > 1 && a[j - 1] + 0 > a[j] + 0; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
}

# ---- reading ----

FILENAME ~ /\.json$/ {
    if ($0 ~ /"run_name":/) { run = $0; sub(/.*"run_name": "/, "", run); sub(/".*/, "", run) }
    else if ($0 ~ /"aggregate_name":/) { agg = $0; sub(/.*"aggregate_name": "/, "", agg); sub(/".*/, "", agg) }
    else if ($0 ~ /"run_type":/) { type = $0; sub(/.*"run_type": "/, "", type); sub(/".*/, "", type); agg = "" }
    else if ($0 ~ /"real_time":/) { rt = $0; sub(/.*"real_time": /, "", rt); sub(/,.*/, "", rt) }
    else if ($0 ~ /"time_unit":/) {
        unit = $0; sub(/.*"time_unit": "/, "", unit); sub(/".*/, "", unit)
        if (type == "aggregate" && agg == "median") median[run] = ns(rt + 0, unit)
    }
    next
}

NF == 2 { rss[$1] = rss[$1] " " $2 }

END {
    size[1] = 10; size[2] = 1000; size[3] = 100000; size[4] = 1000000

    if (!kept) {
        print "\"create name\" round trip (click, one-shot tick, result window painted), typical parts"
        if (need("BM_CreateNameRoundTrip") && need("BM_CreateNameResultWindowPaintOnly"))
            printf "  round trip %s, result window painted alone %s: ratio %s (target 16 ms: %s)\n",
                   show(median["BM_CreateNameRoundTrip"]), show(median["BM_CreateNameResultWindowPaintOnly"]),
                   ratio("BM_CreateNameRoundTrip", "BM_CreateNameResultWindowPaintOnly"),
                   verdict(median["BM_CreateNameRoundTrip"] < 16e6)
        if (need("BM_CreateNameFirstClick"))
            printf "  first click of a run, creating the result and message windows: %s (target 16 ms: %s)\n",
                   show(median["BM_CreateNameFirstClick"]), verdict(median["BM_CreateNameFirstClick"] < 16e6)
        if (need("BM_CreateNameRoundTripLong/1000") && need("BM_CreateNameRoundTripLong/100000"))
            printf "  ten parts of 1,000 characters: %s; of 100,000 characters: %s (no target)\n",
                   show(median["BM_CreateNameRoundTripLong/1000"]), show(median["BM_CreateNameRoundTripLong/100000"])
    }

    print (kept ? "" : "\n") "Growth over ten parts of 10, 1,000, 100,000 and 1,000,000 characters" \
          (kept ? ", allocator keeping freed memory" : "")
    print "  exponent: slope of log(time) over log(total length), 1,000 to 1,000,000; 1.00 is linear"
    growth("BM_ComposeCommand")
    growth("BM_PreviewFill")

    print "\nOutput file, a 1 MB command" (kept ? ", allocator keeping freed memory" : "")
    if (need("BM_OutputFileWrite") && need("BM_BareFileWrite")) {
        printf "  writer %s, bare QFile %s: ratio %s (target 3: %s)\n",
               show(median["BM_OutputFileWrite"]), show(median["BM_BareFileWrite"]),
               ratio("BM_OutputFileWrite", "BM_BareFileWrite"),
               verdict(median["BM_OutputFileWrite"] <= 3 * median["BM_BareFileWrite"])
        if (need("BM_BareFileWriteSynced") && need("BM_OutputFileContents"))
            printf "  of which building the bytes %s; bare QFile with fdatasync %s: writer ratio %s to it\n",
                   show(median["BM_OutputFileContents"]), show(median["BM_BareFileWriteSynced"]),
                   ratio("BM_OutputFileWrite", "BM_BareFileWriteSynced")
    }

    if (!kept) {
        print "\nPeak memory (maximum resident set size), medians"
        if (!("bare" in rss) || !("idle" in rss) || !("create-name" in rss)) {
            print "  no result (the memory probe failed)"
            missing = 1
        } else {
            bare = sortedMedian(rss["bare"])
            idle = sortedMedian(rss["idle"])
            name = sortedMedian(rss["create-name"])
            printf "  bare Qt window                 %7.1f MB\n", bare / 1024
            printf "  idle after start               %7.1f MB  ratio %.2f\n", idle / 1024, idle / bare
            printf "  after \"create name\", 10 x 100k %7.1f MB  ratio %.2f\n", name / 1024, name / bare
        }
    }
    exit missing
}
