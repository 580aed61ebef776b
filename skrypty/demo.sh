#!/usr/bin/env bash
# Installs what is needed, builds, prepares a demo data tree and starts one of
# the two programs in it: szkolenia (the default) or merivane.
set -euo pipefail
program="${1:-szkolenia}"
case "$program" in
  szkolenia|merivane) ;;
  *) echo "usage: bash skrypty/demo.sh [szkolenia|merivane]" >&2; exit 2 ;;
esac
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh
bash skrypty/zbuduj.sh
demo="${DEMO_KATALOG:-$PWD/build/demo}"
for f in Admini Szkolenia Firmy Koperty Biblioteki Plany Raporty Komentarze Notatki Terminarz Gormide \
         "Wzory dokumentow" FONT; do
  mkdir -p "$demo/$f"
done
cd "$demo"
exec "$OLDPWD/build/$program/$program"
