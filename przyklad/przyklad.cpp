/*
 * Builds the demo sample in memory and writes it as record files: two courses, the company data, a
 * four-entry client list and the info captions. Each course is a plain Kurs value that Rekord lays
 * out as a TDaneSzkolenia: company lines, contacts, three dates, type and status, and one grid row
 * per participant. Course dates are counted from the day passed in, so whenever the sample is
 * written the current course is current and the completed one has just expired. Zapisz pairs each
 * file tail with its writer and skips files that exist; KatalogArgumentu finds the target folder's
 * name by entering it.
 */
#include "przyklad.h"

#include <QFile>
#include <QTime>
#include <functional>
#include <tuple>
#include <vector>
#include <fcntl.h>
#include <unistd.h>

#include "daty.h"
#include "firma_dane.h"
#include "kurs.h"
#include "pliki.h"
#include "ustawienia_sieci.h"
#include "zbior_klientow.h"

namespace {

struct Uczestnik {
  QString imie, nazwisko, dataUr, miejsce, typ, nrZaswiadczenia;
};

// A type or status as the window's lists store it: item index and text.
struct Pozycja {
  int indeks;
  QString tekst;
};
// Types index the type list and statuses the status list, so the same index 3 in kBhpRob and
// kZrealizowane does not clash.
const Pozycja kBhpAdmin{1, QStringLiteral("BHP admin")};
const Pozycja kBhpRob{3, QStringLiteral("BHP rob")};
const Pozycja kBiezace{2, QStringLiteral("Bieżące")};
const Pozycja kZrealizowane{3, QStringLiteral("Zrealizowane")};

struct Kurs {
  QString zaklad1, zaklad2, zaklad3, tel, fax, mail;
  QDate od, do_, waznosc;
  Pozycja typ, status;
  std::vector<Uczestnik> uczestnicy;
};

// Lays a Kurs out in a fresh record; a field the Kurs leaves empty, such as the completed course's
// fax, is still set, from empty text.
TDaneSzkolenia Rekord(const Kurs& k) {
  using T = TDaneSzkolenia;
  T r;
  const std::pair<int, const QString*> zaklad[] = {{T::OfZaklad1, &k.zaklad1}, {T::OfZaklad2, &k.zaklad2},
                                                   {T::OfZaklad3, &k.zaklad3}};
  // The three company lines share one field length, as do the three contact fields below.
  for (const auto& [offset, tekst] : zaklad) r.UstawTekst(offset, T::DlugoscZakladu, *tekst);
  const std::pair<int, const QString*> kontakty[] = {{T::OfTel, &k.tel}, {T::OfFax, &k.fax}, {T::OfMail, &k.mail}};
  for (const auto& [offset, tekst] : kontakty) r.UstawTekst(offset, T::DlugoscKontaktu, *tekst);
  const std::pair<int, QDate> terminy[] = {{T::OfDataOd, k.od}, {T::OfDataDo, k.do_}, {T::OfDataWaznosci, k.waznosc}};
  // At midnight: readers take any time of day, and the report still lists a
  // course on the day its validity ends.
  for (const auto& [offset, data] : terminy) r.UstawData(offset, daty::DoOle(data, QTime(0, 0)));
  // Each list choice is stored twice: its caption as text and its item index as a single byte.
  const std::tuple<int, int, const Pozycja*> listy[] = {{T::OfTypTekst, T::OfTypIndeks, &k.typ},
                                                         {T::OfStatusTekst, T::OfStatusIndeks, &k.status}};
  for (const auto& [ofTekstu, ofIndeksu, p] : listy) {
    r.UstawTekst(ofTekstu, T::DlugoscTypu, p->tekst);
    r.UstawBajt(ofIndeksu, p->indeks);
  }
  // Participant w goes to grid row w + 1, since rows and columns count from 1.
  for (int w = 0; w < static_cast<int>(k.uczestnicy.size()); ++w) {
    const Uczestnik& u = k.uczestnicy[w];
    // Every row repeats the course's first and last day as text in columns six and seven; the
    // certificate number is empty unless Osoba was given one.
    const QString komorki[T::Kolumny] = {u.imie,  u.nazwisko, u.dataUr, u.miejsce, u.typ, daty::TekstDaty(k.od),
                                         daty::TekstDaty(k.do_), u.nrZaswiadczenia};
    for (int c = 1; c <= T::Kolumny; ++c) r.UstawKomorke(c, w + 1, komorki[c - 1]);
  }
  return r;
}

Uczestnik Osoba(const char* imie, const char* nazwisko, const char* dataUr, const char* miejsce, const QString& typ,
                const QString& nr = {}) {
  return {QString::fromUtf8(imie), QString::fromUtf8(nazwisko), QString::fromUtf8(dataUr), QString::fromUtf8(miejsce),
          typ, nr};
}

// Yesterday and today, valid for three years.
Kurs KursBiezacy(const QDate& dzis) {
  // Participant types need not match the course type: three of the five participants carry other
  // types.
  return {.zaklad1 = QStringLiteral("Zakład Mechaniczny Tokarz Sp. z o.o."),
          .zaklad2 = QStringLiteral("ul. Fabryczna 12"),
          .zaklad3 = QStringLiteral("90-001 Łódź"),
          .tel = QStringLiteral("42 600 00 01"),
          .fax = QStringLiteral("42 600 00 02"),
          .mail = QStringLiteral("kadry@tokarz.example"),
          .od = dzis.addDays(-1),
          .do_ = dzis,
          .waznosc = dzis.addYears(3),
          .typ = kBhpRob,
          .status = kBiezace,
          .uczestnicy = {Osoba("Jan", "Kowalski", "14-03-1985", "Łódź", kBhpRob.tekst),
                         Osoba("Anna", "Wiśniewska", "02-11-1990", "Zgierz", kBhpRob.tekst),
                         Osoba("Piotr", "Zieliński", "27-06-1978", "Pabianice", QStringLiteral("BHP kier")),
                         Osoba("Małgorzata", "Lewandowska", "09-01-1982", "Łódź", QStringLiteral("PPOMOC")),
                         Osoba("Grzegorz", "Wójcik", "30-08-1995", "Kutno", QStringLiteral("PPOŻ"))}};
}

// Held five years and three weeks ago, valid for five years: three weeks past.
Kurs KursZrealizowany(const QDate& dzis) {
  // Validity ends 21 days before today, the course's last day five years before that, and its
  // first day one day earlier still.
  const QDate waznosc = dzis.addDays(-21);
  const QDate koniec = waznosc.addYears(-5);
  // Certificate numbers are a sequence number, a slash and the year of the course's last day, so
  // an end year Y gives "17/Y", "18/Y" and "19/Y".
  const QString rok = QLatin1Char('/') + QString::number(koniec.year());
  // The fax is not named here, so it stays an empty string.
  return {.zaklad1 = QStringLiteral("Przedsiębiorstwo Handlowe Żurawiec"),
          .zaklad2 = QStringLiteral("ul. Ogrodowa 5"),
          .zaklad3 = QStringLiteral("00-950 Warszawa"),
          .tel = QStringLiteral("22 500 00 10"),
          .mail = QStringLiteral("hz@zurawiec.example"),
          .od = koniec.addDays(-1),
          .do_ = koniec,
          .waznosc = waznosc,
          .typ = kBhpAdmin,
          .status = kZrealizowane,
          .uczestnicy = {Osoba("Ewa", "Nowak", "21-05-1975", "Warszawa", kBhpAdmin.tekst, "17" + rok),
                         Osoba("Tomasz", "Kamiński", "11-12-1980", "Radom", kBhpAdmin.tekst, "18" + rok),
                         Osoba("Katarzyna", "Dąbrowska", "03-07-1988", "Otwock", kBhpAdmin.tekst, "19" + rok)}};
}

// Sets six text fields; anything else in TDaneFirmy stays as default-constructed.
TDaneFirmy Firma() {
  TDaneFirmy f;
  f.firma1 = QStringLiteral("Ośrodek Szkoleń BHP Przykład");
  f.firma2 = QStringLiteral("ul. Szkolna 7");
  f.firma3 = QStringLiteral("00-001 Warszawa");
  f.firma4 = QStringLiteral("000-000-00-00");
  f.firma5 = QStringLiteral("Bank Przykładowy S.A.");
  f.firma6 = QStringLiteral("00 0000 0000 0000 0000 0000 0000");
  return f;
}

struct Klient {
  QString nazwa1, nazwa2, ulica, miejscowosc, nip, opis, tel, fax, mail;
};

// Starts from an empty client list and fills entries 0 to 3 in array order; any later entries stay
// as Pusty leaves them.
TZbiorKlientow Klienci() {
  const Klient klienci[] = {
      {QStringLiteral("Zakład Mechaniczny Tokarz Sp. z o.o."), {}, QStringLiteral("ul. Fabryczna 12"),
       QStringLiteral("90-001 Łódź"), QStringLiteral("725-000-00-01"),
       QStringLiteral("Szkolenia okresowe pracowników produkcji"), QStringLiteral("42 600 00 01"),
       QStringLiteral("42 600 00 02"), QStringLiteral("kadry@tokarz.example")},
      {QStringLiteral("Przedsiębiorstwo Handlowe Żurawiec"), {}, QStringLiteral("ul. Ogrodowa 5"),
       QStringLiteral("00-950 Warszawa"), QStringLiteral("525-000-00-02"),
       QStringLiteral("Termin szkolenia BHP minął: zaproponować nowe"), QStringLiteral("22 500 00 10"), {},
       QStringLiteral("hz@zurawiec.example")},
      {QStringLiteral("Piekarnia Złoty Kłos s.c."), QStringLiteral("Maria i Stefan Gołąb"),
       QStringLiteral("ul. Polna 3"), QStringLiteral("26-600 Radom"), QStringLiteral("796-000-00-03"),
       QStringLiteral("Pierwsza pomoc dla całej załogi"), QStringLiteral("48 300 00 03"), {},
       QStringLiteral("piekarnia@klos.example")},
      {QStringLiteral("Gminny Ośrodek Kultury"), QStringLiteral("w Zalesiu"), QStringLiteral("ul. Szkolna 1"),
       QStringLiteral("05-540 Zalesie"), QStringLiteral("123-000-00-04"),
       QStringLiteral("Szkolenie przeciwpożarowe przed sezonem"), QStringLiteral("22 700 00 04"),
       QStringLiteral("22 700 00 05"), QStringLiteral("gok@zalesie.example")},
  };
  using Z = TZbiorKlientow;
  Z z = Z::Pusty();
  int i = 0;
  for (const Klient& k : klienci) {
    // All nine fields of an entry are set, empty second name lines and missing fax numbers
    // included, as empty text.
    z.UstawTekst(Z::nazwa1, i, k.nazwa1);
    z.UstawTekst(Z::nazwa2, i, k.nazwa2);
    z.UstawTekst(Z::ulica, i, k.ulica);
    z.UstawTekst(Z::miejscowosc, i, k.miejscowosc);
    z.UstawTekst(Z::nip, i, k.nip);
    z.UstawTekst(Z::opis, i, k.opis);
    // Contacts go by position: info1 telephone, info2 fax, info3 e-mail, the order in which the
    // course window takes them back from a chosen client.
    z.UstawTekst(Z::info1, i, k.tel);
    z.UstawTekst(Z::info2, i, k.fax);
    z.UstawTekst(Z::info3, i, k.mail);
    ++i;
  }
  return z;
}

// The course register takes info1 to info3 as telephone, fax and e-mail.
TEtykietyInfo EtykietyInfo() {
  // Only captions 1 to 3 are set; captions 4 to 6 stay as zero bytes.
  TEtykietyInfo e;
  e.UstawEtykiete(1, QStringLiteral("Telefon"));
  e.UstawEtykiete(2, QStringLiteral("Fax"));
  e.UstawEtykiete(3, QStringLiteral("E-mail"));
  return e;
}

}  // namespace

namespace przyklad {

// The programs' own lossless name of a folder is that of the current directory.
QString KatalogArgumentu(const char* argument) {
  // O_PATH: the way back needs no right to read the current folder.
  const int poprzedni = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  QString katalog;
  // If open or chdir fails, katalog stays empty and the argument itself is used below.
  if (poprzedni >= 0 && ::chdir(argument) == 0) {
    katalog = pliki::KatalogBiezacy();
    if (::fchdir(poprzedni) != 0) { /* the name is a full path: it works from anywhere */ }
  }
  // The saved descriptor is closed whether or not entering the folder worked.
  if (poprzedni >= 0) ::close(poprzedni);
  // Empty means the folder could not be entered or its name came back empty; the argument is then
  // decoded with the local file-name encoding.
  return katalog.isEmpty() ? QFile::decodeName(argument) : katalog;
}

// Each file tail is paired with the call that builds and writes its record, so a record is built
// only for a file that is missing.
QStringList Zapisz(const QString& katalog, const QDate& dzis) {
  const std::pair<QString, std::function<void(const QString&)>> probki[] = {
      {kFirma, [](const QString& s) { Firma().Zapisz(s); }},
      {kKursBiezacy, [&](const QString& s) { Rekord(KursBiezacy(dzis)).Zapisz(s); }},
      {kKursZrealizowany, [&](const QString& s) { Rekord(KursZrealizowany(dzis)).Zapisz(s); }},
      {kKlienci, [](const QString& s) { Klienci().Zapisz(s); }},
      {kEtykietyInfo, [](const QString& s) { EtykietyInfo().Zapisz(s); }},
  };
  QStringList zapisane;
  // Files are written in array order; if one write throws, the files before it stay written and
  // the rest are not attempted.
  for (const auto& [ogon, zapisz] : probki) {
    const QString sciezka = pliki::Sciezka(katalog, ogon);
    // Existence is checked per file, so a tree holding only some of the sample gets just the
    // missing ones.
    if (pliki::PlikIstnieje(sciezka)) continue;
    zapisz(sciezka);
    // The tail, not the full path, is returned; main prints it without its first backslash and
    // with forward slashes.
    zapisane << ogon;
  }
  return zapisane;
}

}  // namespace przyklad
