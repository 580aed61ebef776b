#!/usr/bin/env bash
# Installs what is needed, builds, prepares a demo data tree with a small
# sample and starts one of the two programs in it: szkolenia (the default) or
# merivane. DEMO_KATALOG names the tree (build/demo by default).
set -euo pipefail
program="${1:-szkolenia}"
case "$program" in
  szkolenia|merivane) ;;
  *) echo "usage: bash skrypty/demo.sh [szkolenia|merivane]" >&2; exit 2 ;;
esac
# A tree named relative to where the script is run, not to the repository.
demo_uzytkownika="${DEMO_KATALOG:+$(realpath -m -- "$DEMO_KATALOG")}"
cd "$(dirname "$0")/.."
echo "Instaluję pakiety…"
bash skrypty/zaleznosci.sh
if [ -x "build/$program/$program" ]; then
  echo "Buduję…"
else
  echo "Buduję (pierwsza budowa może potrwać kilka minut)…"
fi
bash skrypty/zbuduj.sh szkolenia merivane dane_przykladowe
demo="${demo_uzytkownika:-$PWD/build/demo}"
echo "Przygotowuję dane demonstracyjne w $demo…"
for f in Admini Szkolenia Firmy Koperty Biblioteki Plany Raporty Komentarze Notatki Terminarz Gormide \
         "Wzory dokumentow" FONT; do
  mkdir -p "$demo/$f"
done
# Only the sample files that are missing are written: a second run keeps
# what the user changed in the tree.
build/przyklad/dane_przykladowe "$demo"
echo "Uruchamiam $program…"
cd "$demo"
exec "$OLDPWD/build/$program/$program"
