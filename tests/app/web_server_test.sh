#!/usr/bin/env bash
# The packed server folder behind a real web server of our own, on the loopback: a world downloads and plays, plays
# again with the server gone, and is downloaded again when the server holds a new edition of it.
# Usage: web_server_test.sh KESTROVA_PLAY KESTROVA_PACK PROJECT_FOLDER PACKED_CONTENT_FOLDER
set -euo pipefail
play=$1 pack=$2 project=$(readlink -f "$3") content=$(readlink -f "$4")
nginx=$(command -v nginx || echo /usr/sbin/nginx)
folder=$(mktemp -d)
trap 'stop_server; rm -rf "$folder"' EXIT
chmod 755 "$folder"  # the workers of a server started by root read as nobody
mkdir -p "$folder/logs"
cp -r "$content/server" "$folder/root"
android=$folder/root/kestrova-bundles-v2/Android

fail() {
    echo "FAILED: $*"
    echo "--- the server's log:" && cat "$folder/logs/access.log" "$folder/logs/error.log" 2>/dev/null
    exit 1
}

server=
stop_server() {
    if [[ -n $server ]]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
    server=
}

# On the first free port from 18400, in a configuration and prefix of its own.
start_server() {
    for port in $(seq 18400 18499); do
        cat >"$folder/nginx.conf" <<EOF
daemon off;
worker_processes 1;
pid $folder/nginx.pid;
error_log $folder/logs/error.log;
events { worker_connections 64; }
http {
    access_log $folder/logs/access.log;
    client_body_temp_path $folder/body;
    types { text/plain txt; application/json json; image/png png; }
    default_type application/octet-stream;
    server {
        listen 127.0.0.1:$port;
        root $folder/root;
    }
}
EOF
        "$nginx" -p "$folder" -c "$folder/nginx.conf" -e "$folder/logs/error.log" &
        server=$!
        for _ in $(seq 50); do
            if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then return 0; fi
            kill -0 "$server" 2>/dev/null || break
            sleep 0.1
        done
        stop_server
    done
    fail "no port from 18400 to 18499 to serve on"
}

# Opens Tanzor from the launch, on the same data folder each time.
open_tanzor() {
    { printf '%s\n' "$@" && echo include tests/plays/open/tanzor.play; } |
        (cd "$project" && "$play" --data "$folder/data" --set "content_server=http://127.0.0.1:$port/" --shots \
            "$folder/shots" -) || fail "Tanzor did not open: $*"
}

requested() { grep -c "GET /kestrova-bundles-v2/Android/$1 HTTP/1.1\" 200 " "$folder/logs/access.log" || true; }
bundle=$(basename "$android"/tanzor_*.bundle)

start_server
open_tanzor '# served'
[[ $(requested "$bundle") == 1 ]] || fail "Tanzor's bundle was not downloaded once"

stop_server
open_tanzor 'allow "Error downloading file"' 'allow "error while getting file"' 'allow catalog'

# A new edition of Tanzor, with another frame colour.
mkdir "$folder/project" && cp -r "$project/content" "$folder/project/"
sed -i 's/^frameColor: .*/frameColor: "#ff8a3d"/' "$folder/project/content/tanzor/data/catalogue.yaml"
"$pack" --project "$folder/project" --out "$folder/update" >/dev/null
rm "$android"/tanzor*
cp "$folder/update/server/kestrova-bundles-v2/Android/"tanzor* "$android/"
update=$(basename "$android"/tanzor_*.bundle)
[[ $update != "$bundle" ]] || fail "the new edition has the old bundle's name"

start_server
open_tanzor '# updated'
[[ $(requested tanzor.json) == 2 && $(requested "$update") == 1 ]] || fail "the new edition was not downloaded"
cmp -s "$(find "$folder/data" -path '*tanzor*' -name bundle)" "$android/$update" || fail "the old edition is cached"
open_tanzor '# again'
[[ $(requested tanzor.json) == 2 && $(requested "$update") == 1 ]] || fail "an edition was downloaded twice"
