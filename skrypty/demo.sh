#!/usr/bin/env bash
# Installs what is needed, builds, prepares a demo data tree and starts szkolenia in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash skrypty/zaleznosci.sh
bash skrypty/zbuduj.sh
demo="${DEMO_KATALOG:-$PWD/build/demo}"
for f in Admini Szkolenia Firmy Koperty Biblioteki Plany Raporty Komentarze Notatki Terminarz Gormide \
         "Wzory dokumentow" FONT; do
  mkdir -p "$demo/$f"
done
cd "$demo"
exec "$OLDPWD/build/szkolenia/szkolenia"
