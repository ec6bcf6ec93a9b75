#!/bin/sh
# Runs the server on this machine and prints the settings that lead the game to it.
# HTTP_PORT and HTTPS_PORT choose other ports; arguments go to the server.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
state=$root/build/serve
http_port=${HTTP_PORT:-8080}
https_port=${HTTPS_PORT:-8443}

[ -f "$state/server.pem" ] && [ -f "$state/server.key" ] || "$root/tools/make_certificate.sh" "$state"

cat <<SETTINGS
# Put these lines in ${XDG_CONFIG_HOME:-$HOME/.config}/velmora/settings.toml:
[server]
https_url = "https://localhost:$https_port"
http_url  = "http://localhost:$http_port"
promo_url = "http://localhost:$http_port"
ca_file   = "$state/server.pem"
[social]
profile_id = "choose-a-long-secret"   # whoever knows it can read and replace your cloud save

SETTINGS

exec "$root/build/velmora-server" --data "$state/data" --http "$http_port" --https "$https_port" \
    --cert "$state/server.pem" --key "$state/server.key" --promo "$root/server/promo" "$@"
