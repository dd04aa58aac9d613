# A web server of our own on the loopback, for the trials that need a real one. Source it, then:
#   start_server ROOT_FOLDER [BYTES_PER_SECOND]   serves on the first free port from 18400, kept in $port
#   stop_server
# Its configuration goes in $folder, which the caller makes, and its logs in $folder/logs.

nginx=$(command -v nginx || echo /usr/sbin/nginx)
server=

stop_server() {
    if [[ -n $server ]]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
    server=
}

answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
# Another trial may have taken the port a moment before ours, and then answers in our place while ours retries.
ours() {
    (exec 3<>"/dev/tcp/127.0.0.1/$port" && printf 'GET /.whose HTTP/1.0\r\n\r\n' >&3 && grep -qF "$folder" <&3) 2>/dev/null
}

start_server() {
    local root=$1 rate=${2:-0}
    mkdir -p "$folder/logs"
    # Started by root, the workers would read as nobody, who may not enter the checkout (under /root, say).
    local user=
    ((EUID == 0)) && user='user root root;'
    for port in $(seq 18400 18499); do
        if answers; then continue; fi
        cat >"$folder/nginx.conf" <<EOF
daemon off;
$user
worker_processes 1;
pid $folder/nginx.pid;
error_log $folder/logs/error.log;
events { worker_connections 64; }
http {
    access_log $folder/logs/access.log;
    client_body_temp_path $folder/body;
    types { text/plain txt; application/json json; image/png png; }
    default_type application/octet-stream;
    limit_rate $rate;
    server {
        listen 127.0.0.1:$port;
        root $root;
        location = /.whose { return 200 "$folder"; }
    }
}
EOF
        "$nginx" -p "$folder" -c "$folder/nginx.conf" -e "$folder/logs/error.log" &
        server=$!
        for _ in $(seq 50); do
            sleep 0.1
            kill -0 "$server" 2>/dev/null || break # the port was taken after all
            if ours; then return 0; fi
        done
        stop_server
    done
    echo "no port from 18400 to 18499 to serve on"
    return 1
}
