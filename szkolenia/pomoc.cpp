/*
 * Builds the help text from a fixed table of sections, each giving a heading, the character that
 * underlines it and the paragraph. TekstPomocy walks the table in its written order. It puts under
 * each heading a rule of that character as long as the heading, then the paragraph, and joins the
 * sections with one empty line between them. The table is constant and no state is kept between
 * calls, so every call returns the same text.
 */
#include "pomoc.h"

#include <QStringList>

namespace {
// One section of the guide. Both strings are UTF-8 literals, decoded only when the text is built;
// kreska is repeated to underline the title.
struct Rozdzial {
  const char* tytul;
  char kreska;
  const char* tresc;
};

// The help shows the sections in this order. Every entry uses '-' except "Baza uczestników
// szkolenia.", which is underlined with '_'.
const Rozdzial kRozdzialy[] = {
    {"Przygotowanie programu do pracy.", '-',
     "Przed rozpoczęciem pracy należy w panelu kontrolnym zdefiniować parametry startowe programu: numerację "
     "zaświadczeń i ich przyrostki (ze znakiem \"/\"), podpis wystawiającego zaświadczenie i miejscowość, "
     "ustawienia wydruku, położenie logo oraz położenie tekstów na stronach A i B, ścieżkę dostępu do logo w "
     "formacie JPEG, a także tekst stopki, który jest drukowany na drugim rodzaju strony (strona B)."},
    {"Aktualizacja programu.", '-',
     "Aktualizację programu uruchamia się w panelu kontrolnym przyciskiem \"Aktualizacja oprogramowania\"."},
    {"Wpis nowego szkolenia.", '-',
     "Przycisk \"Nowa lista\" rozpoczyna nowe szkolenie: po potwierdzeniu czyści wszystkie pola. Kolumna "
     "\"Typ szkolenia\" wypełnia się sama domyślnym typem szkolenia. Aby nadać jednemu nazwisku inny typ, "
     "należy dwukrotnie kliknąć komórkę tego nazwiska w kolumnie \"Typ szkolenia\" i wybrać typ w oknie, które "
     "się otworzy; wybranie pustej linii pozostawia dotychczasowy wpis. Dane zakładu pracy można wpisać "
     "ręcznie lub pobrać z bazy klientów."},
    {"Zapis szkolenia.", '-',
     "Szkolenie zapisuje się przyciskiem \"Zapisz listę\", który jest aktywny po wypełnieniu pól."},
    {"Baza uczestników szkolenia.", '_',
     "Przycisk oznaczony znakiem plus dodaje dane osobowe uczestnika szkolenia do bazy, o ile jeszcze ich tam "
     "nie ma. Przy wypełnianiu listy dane osobowe można pobrać z bazy."},
    {"Drukowanie listy.", '-',
     "Przycisk \"Drukuj listę\" drukuje nową lub wczytaną listę; jest aktywny, gdy na liście są nazwiska."},
    {"Wczytanie listy.", '-',
     "Przycisk \"Czytaj listę\" wczytuje dowolną listę z biblioteki. Każda lista ma swój status."},
    {"Status listy.", '-',
     "Lista ma jeden z trzech statusów:\n"
     "- \"Bieżące\" - z tej listy drukuje się zaświadczenia,\n"
     "- \"Zrealizowane\" - status nadawany po wydrukowaniu zaświadczeń; listy o tym statusie są podstawą "
     "raportów,\n"
     "- \"Archiwum\" - lista wyłączona ze wszystkich operacji, wszystkie pola okna są zablokowane. Aby "
     "odblokować listę, należy dwukrotnie kliknąć logo programu w prawym górnym rogu okna."},
    {"Raporty.", '-',
     "Raporty zawierają zestawienie firm, których pracownikom upłynął termin ważności szkolenia. Przeszukiwane "
     "są tylko szkolenia o statusie \"Zrealizowane\"."},
    {"Plan szkoleń.", '-',
     "Przycisk \"Plany szkoleń\" drukuje plan szkolenia redagowany jako zwykły tekst. Można przechowywać "
     "dowolną liczbę planów i przed wydrukiem wczytać każdy z nich do edytora. Układ i rozmieszczenie tekstu "
     "zależą od użytkownika. Przycisk jest aktywny, gdy szkolenie zostało zdefiniowane lub wczytane."},
    {"Zaświadczenia.", '-',
     "Układ zaświadczenia zależy od typu szkolenia. Zaświadczenie składa się z: logo (przed wydrukiem można je "
     "wyłączyć), nagłówka \"Zaświadczenie\", podtytułu zależnego od rodzaju dokumentu, danych osobowych, "
     "dalszych danych szkolenia zależnych od rodzaju dokumentu, celów szkolenia, stopki wydruku oraz ramki "
     "(również można ją wyłączyć). Każdy wydruk zaświadczenia, które nie było wcześniej drukowane, zwiększa "
     "licznik danego dokumentu; licznik można poprawić w panelu kontrolnym."},
};
}  // namespace

QString TekstPomocy() {
  QStringList czesci;
  for (const Rozdzial& r : kRozdzialy) {
    // The title is decoded before measuring so the rule counts characters, not bytes. For example,
    // "Plan szkoleń." is 13 characters and gets 13 dashes, while its UTF-8 form is 14 bytes.
    const QString tytul = QString::fromUtf8(r.tytul);
    // Each section is the heading, a line break, the rule, a line break and then the paragraph. A
    // paragraph may hold its own line breaks, as the status list does.
    czesci << tytul + QLatin1Char('\n') + QString(tytul.size(), QLatin1Char(r.kreska)) + QLatin1Char('\n') +
                  QString::fromUtf8(r.tresc);
  }
  // The separator goes only between sections, so the text neither starts nor ends with an empty
  // line and ends at the last paragraph's final character.
  return czesci.join(QStringLiteral("\n\n"));
}
