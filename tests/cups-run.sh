#!/usr/bin/env bash
# Runs a command beside a CUPS of its own: cupsd on a unix socket in a fresh
# folder, with its own configuration, spool, cache and logs, and one PDF queue
# on Debian's cups-pdf backend that writes each job into that folder; never the
# machine's own CUPS. cupsd is stopped and every file removed however the
# command ends.
#   tests/cups-run.sh -- COMMAND [ARG...]
# The command gets CUPS_SERVER (the socket), WAVE_PRINTER (the queue's name)
# and WAVE_PRINTED (the folder the printed PDFs go to); where no CUPS can be
# started it gets WAVE_CUPS_SKIP, the reason, instead, and runs all the same.
# Its exit status is the script's.
#
# cups-pdf reads its settings from /etc/cups/cups-pdf-NAME.conf for a queue
# whose device is cups-pdf:/NAME, and no other place, and runs only as root
# (cupsd runs a backend that others may not execute as root): so the script
# writes one such file, named after its own run, and removes it again.
set -euo pipefail

[[ ${1:-} == -- ]] && shift
(($#)) || { echo "usage: $0 -- COMMAND [ARG...]" >&2; exit 2; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/wave-cups.XXXXXX")
name=wave-test-$$-$RANDOM
pdf_conf=/etc/cups/cups-pdf-$name.conf
cupsd_pid=
client_pid=

stop() {
    if [[ -n $client_pid ]] && kill -0 "$client_pid" 2>/dev/null; then
        kill -TERM "$client_pid" 2>/dev/null || true
        wait "$client_pid" 2>/dev/null || true
    fi
    if [[ -n $cupsd_pid ]] && kill -0 "$cupsd_pid" 2>/dev/null; then
        kill -TERM "$cupsd_pid" 2>/dev/null || true
        for _ in $(seq 100); do
            kill -0 "$cupsd_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -KILL "$cupsd_pid" 2>/dev/null || true
    fi
    [[ -n $cupsd_pid ]] && wait "$cupsd_pid" 2>/dev/null || true
    rm -f "$pdf_conf"
    rm -rf "$folder"
}
trap stop EXIT
trap 'exit 130' INT
trap 'exit 143' TERM


run() {
    "$@" &
    client_pid=$!
    local status=0
    wait "$client_pid" || status=$?
    client_pid=
    exit "$status"
}

start_cups() {
    # Debian puts cupsd and lpadmin in /usr/sbin, which is not on a user's PATH.
    local PATH=$PATH:/usr/sbin:/sbin
    command -v cupsd >/dev/null || { echo "no cupsd (the cups-daemon package)"; return 1; }
    command -v lpadmin >/dev/null || { echo "no lpadmin (the cups-client package)"; return 1; }
    [[ $(id -u) -eq 0 ]] || {
        echo "not run as root: cups-pdf writes its files only under a cupsd started as root"
        return 1
    }
    [[ -x /usr/lib/cups/backend/cups-pdf ]] ||
        { echo "no cups-pdf backend (the printer-driver-cups-pdf package)"; return 1; }
    local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd
    [[ -f $ppd ]] || { echo "no $ppd"; return 1; }

    # Filters run as lp: they must reach the spool, and cups-pdf hands the
    # printed file to the job's owner (root here).
    # (Called as a condition, so set -e does not stop it: each step says.)
    chmod 0755 "$folder" &&
        mkdir -p "$folder"/{conf,spool/tmp,cache,state,log,printed} &&
        chown root:lp "$folder"/spool "$folder"/spool/tmp &&
        chmod 0710 "$folder"/spool &&
        chmod 1770 "$folder"/spool/tmp ||
        { echo "could not lay out $folder for cupsd"; return 1; }
    cat >"$folder/conf/cupsd.conf" <<CONF
Listen $folder/cups.sock
Browsing Off
WebInterface No
DefaultAuthType None
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
    cat >"$folder/conf/cups-files.conf" <<CONF
ServerRoot $folder/conf
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
User lp
Group lp
SystemGroup root
CONF
    # Label 1: each job's file is named after its job too, so that a second
    # page of the same title does not overwrite the first.
    printf 'Out %s\nAnonDirName %s\nLabel 1\n' "$folder/printed" "$folder/printed" \
        >"$pdf_conf" || { echo "could not write $pdf_conf"; return 1; }

    setpriv --pdeathsig TERM cupsd -f -c "$folder/conf/cupsd.conf" \
        -s "$folder/conf/cups-files.conf" >"$folder/log/cupsd.out" 2>&1 &
    cupsd_pid=$!
    export CUPS_SERVER=$folder/cups.sock
    for _ in $(seq 200); do
        [[ -S $CUPS_SERVER ]] && lpstat -r >/dev/null 2>&1 && break
        kill -0 "$cupsd_pid" 2>/dev/null || break
        sleep 0.05
    done
    if ! lpstat -r >/dev/null 2>&1; then
        echo "cupsd did not start: $(tail -3 "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null | tr '\n' ' ')"
        return 1
    fi
    if ! lpadmin -p "$name" -E -v "cups-pdf:/$name" -P "$ppd" 2>"$folder/log/lpadmin.out" &&
        ! grep -q deprecated "$folder/log/lpadmin.out"; then
        echo "lpadmin could not add the queue: $(cat "$folder/log/lpadmin.out")"
        return 1
    fi
    lpstat -p "$name" >/dev/null 2>&1 || { echo "the queue $name is not there"; return 1; }
}

# Not in a subshell: cupsd stays this shell's child, stopped on the way out.
if start_cups >"$folder/reason"; then
    export WAVE_PRINTER=$name WAVE_PRINTED=$folder/printed
    run "$@"
fi
reason=$(cat "$folder/reason")
echo "cups-run: $reason" >&2
unset CUPS_SERVER
WAVE_CUPS_SKIP="no CUPS to print to: $reason" run "$@"
