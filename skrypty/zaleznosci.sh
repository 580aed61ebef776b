#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need.
set -euo pipefail
pakiety=(cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl1-mesa-dev libjpeg62-turbo-dev
         googletest libgtest-dev fonts-liberation poppler-utils xvfb xauth xdotool x11-apps imagemagick)
brakujace=()
for p in "${pakiety[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || brakujace+=("$p")
done
[ ${#brakujace[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo=sudo

# A fresh machine often updates itself at first boot, and apt-get gives up at
# once on a lock another run holds: DPkg::Lock::Timeout does not cover the
# lists lock "update" takes, so each step is tried again until the wait is over.
czekanie=300
bledy=$(mktemp)
trap 'rm -f "$bledy"' EXIT
exec 3>&1  # our own messages, also while apt-get's output is dropped
apt_get() {
  local koniec=$((SECONDS + czekanie)) czekam=""
  # English messages, so that a held lock is told from any other failure.
  until $sudo env LC_ALL=C.UTF-8 DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$bledy"; do
    if ! grep -q "Could not get lock" "$bledy"; then
      cat "$bledy" >&2
      return 1
    fi
    if [ "$SECONDS" -ge "$koniec" ]; then
      cat "$bledy" >&2
      echo "Inny program wciąż instaluje pakiety, po $((czekanie / 60)) minutach czekania; uruchom skrypt ponownie, gdy skończy." >&2
      return 1
    fi
    if [ -z "$czekam" ]; then
      echo "Inny program instaluje teraz pakiety; czekam, aż skończy (najwyżej $((czekanie / 60)) minut)…" >&3
      czekam=1
    fi
    sleep 2
  done
  cat "$bledy" >&2
}
apt_get update -qq
apt_get install -y -qq "${brakujace[@]}" >/dev/null
