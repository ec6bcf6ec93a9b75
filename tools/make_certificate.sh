#!/bin/sh
# make_certificate.sh DIR: a self-signed certificate for this machine, as DIR/server.pem and DIR/server.key.
set -eu
dir=$1
mkdir -p "$dir"
umask 077
output=$(openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 \
    -subj "/CN=localhost" -addext "subjectAltName=DNS:localhost,IP:127.0.0.1" \
    -keyout "$dir/server.key" -out "$dir/server.pem" 2>&1) || {
    echo "$output" >&2
    exit 1
}
