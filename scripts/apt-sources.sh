# shellcheck shell=bash
# The machine's apt sources, for the scripts that read them (sourced).

# apt_sources: prints "URI SUITE" for every deb source of the machine, from the
# one-line lists and the deb822 .sources files alike.
apt_sources() {
    local file
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -r "$file" ] || continue
        # "deb [options] URI SUITE COMPONENT...": options go, comments go.
        sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$file" | awk '$1 == "deb" { print $2, $3 }'
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -r "$file" ] || continue
        # Stanzas split by blank lines; each gives every URI with every suite.
        awk '
            function flush(  i, j) {
                if (deb) for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++) print uri[i], suite[j]
                deb = 0; nu = 0; ns = 0
            }
            /^[ \t]*#/ { next }
            /^[ \t]*$/ { flush(); next }
            tolower($1) == "types:" { for (i = 2; i <= NF; i++) if ($i == "deb") deb = 1 }
            tolower($1) == "uris:" { for (i = 2; i <= NF; i++) uri[++nu] = $i }
            tolower($1) == "suites:" { for (i = 2; i <= NF; i++) suite[++ns] = $i }
            END { flush() }
        ' "$file"
    done
}
