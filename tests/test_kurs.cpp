/*
 * Tests how the course window saves, reads and clears training-course files. The files have a
 * fixed 82056-byte layout, with Windows-1250 text and fields of limited length. Out-of-range or
 * damaged stored values must still read, and a failed read or write must leave the window, the
 * current course and the old file unchanged. The Kurs fixture fills fields up to and past their
 * limits; the helpers Zapisz and Czytaj drive the save and open dialogs, and the bytes are checked
 * raw through drzewo and cp1250. The last test drives the date pickers with simulated clicks,
 * drags and keys.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <sys/stat.h>
#include <unistd.h>

#include "awarie.h"
#include "bledy.h"
#include "cp1250.h"
#include "daty.h"
#include "kalendarz.h"
#include "okno_testowe.h"

namespace {
using T = TDaneSzkolenia;

// Fixture that fills the course window with values at or beyond the field limits.
struct Kurs : OknoTestowe {
  void Wypelnij() {
    // Ninety letters go into an 80-character field, using a letter outside Latin-1, so both the
    // truncation and the Windows-1250 mapping show in the file.
    okno->zaklad1->setText(QString(90, QChar(u'Ż')));
    okno->zaklad2->setText("Zakład Usług Leśnych");
    okno->zaklad3->setText("ul. Źródlana 5, Łódź");
    // Twenty-four characters for a field that keeps 20.
    okno->zaklad_tel->setText("+48 42 123 45 67 wew. 12");
    okno->zaklad_fax->setText("42 765");
    okno->zaklad_mail->setText("biuro@zakład.example.pl");
    okno->data_szkolenia->setDate(QDate(2011, 3, 5));
    okno->data_szkolenia_do->setDate(QDate(2011, 3, 6));
    okno->data_waznosci->setDate(QDate(2014, 3, 5));
    okno->typ_szkolenia->UstawIndeks(5);
    okno->status_szkolenia->UstawIndeks(3);
    // UstawKomorke takes the column first, then the row, as Cells does below.
    okno->lista->UstawKomorke(1, 1, "Józef");
    okno->lista->UstawKomorke(2, 1, "Śliwiński");
    // 120 characters go into a cell that keeps 100.
    okno->lista->UstawKomorke(8, 101, QString(120, QChar(u'ę')));
    okno->lista->UstawKomorke(3, 50, "bez imienia");
  }
};
}  // namespace

TEST_F(Kurs, ZapisIOdczytNaGranicachPol) {
  Wypelnij();
  Zapisz("a.szk");
  ASSERT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(",").toStdString();
  // The save dialog filters for *.szk and asks before overwriting an existing file.
  EXPECT_EQ(dialogi.ostatnieOpcje.filtr, "Szkolenia|*.szk");
  EXPECT_TRUE(dialogi.ostatnieOpcje.pytajPrzedZastapieniem);
  EXPECT_EQ(okno->windowTitle(), Plik("a.szk"));
  const QByteArray b = drzewo->Czytaj("Szkolenia/a.szk");
  // The file size stays the same whatever is filled in. Gaps between fields and the last seven
  // bytes are zero-filled.
  ASSERT_EQ(b.size(), 82056);
  EXPECT_EQ(b.mid(306, 6), QByteArray(6, '\0'));
  EXPECT_EQ(b.mid(336, 61), QByteArray(61, '\0'));
  EXPECT_EQ(b.mid(82049), QByteArray(7, '\0'));
  // Byte 0 holds 80, the number of characters kept from the 90 typed.
  EXPECT_EQ(static_cast<unsigned char>(b[0]), 80);
  EXPECT_EQ(static_cast<unsigned char>(b[1]), 0xAF);  // 'Ż' in Windows-1250
  // Byte 418 holds the type index, byte 440 the status index, and the status text starts at 419.
  EXPECT_EQ(static_cast<unsigned char>(b[418]), 5);
  EXPECT_EQ(static_cast<unsigned char>(b[440]), 3);
  EXPECT_EQ(cp1250::czytajString(b, 419, 20), "Zrealizowane");
  EXPECT_EQ(static_cast<unsigned char>(b[81948]), 100);  // row 101, column 8
  // Dates are doubles: the whole part counts days from the day that a NaN reads back as in
  // IndeksySpozaListy, and the fraction here carries a time of day, hence the tolerance.
  EXPECT_NEAR(daty::CzytajDouble(b, 312), 40607 + (10 * 3600 + 29 * 60 + 59.608) / 86400, 1e-9);
  EXPECT_NEAR(daty::CzytajDouble(b, 320), 40608 + (9 * 3600 + 8 * 60 + 22.304) / 86400, 1e-9);
  EXPECT_NEAR(daty::CzytajDouble(b, 328), 41703 + (10 * 3600 + 33 * 60 + 51.946) / 86400, 1e-9);
  EXPECT_EQ(cp1250::czytajString(b, T::OffsetKomorki(3, 50), 100), "bez imienia");

  // A yes to the clear question empties the window first, so the values checked next can only come
  // from the file.
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton2Click);
  Czytaj("a.szk");
  ASSERT_TRUE(dialogi.bledy.isEmpty());
  // Only 80 of the 90 letters come back.
  EXPECT_EQ(okno->zaklad1->text(), QString(80, QChar(u'Ż')));
  EXPECT_EQ(okno->zaklad2->text(), "Zakład Usług Leśnych");
  EXPECT_EQ(okno->zaklad3->text(), "ul. Źródlana 5, Łódź");
  // Telephone and mail keep 20 characters; "+48 42 123 45 67 wew" is exactly 20.
  EXPECT_EQ(okno->zaklad_tel->text(), "+48 42 123 45 67 wew");
  EXPECT_EQ(okno->zaklad_mail->text(), "biuro@zakład.example");
  EXPECT_EQ(okno->data_szkolenia->date(), QDate(2011, 3, 5));
  EXPECT_EQ(okno->data_szkolenia_do->date(), QDate(2011, 3, 6));
  EXPECT_EQ(okno->data_waznosci->date(), QDate(2014, 3, 5));
  // The window keeps the dates as day-month-year text.
  EXPECT_EQ(okno->DataOdTekst, "05-03-2011");
  EXPECT_EQ(okno->DataDoTekst, "06-03-2011");
  EXPECT_EQ(okno->typ_szkolenia->ItemIndex(), 5);
  EXPECT_EQ(okno->status_szkolenia->Text(), "Zrealizowane");
  EXPECT_EQ(okno->lista->Cells(2, 1), "Śliwiński");
  EXPECT_EQ(okno->lista->Cells(8, 101), QString(100, QChar(u'ę')));
  EXPECT_EQ(okno->lista->Cells(3, 50), "bez imienia");
  EXPECT_EQ(okno->windowTitle(), Plik("a.szk"));
  EXPECT_EQ(okno->SaveDialog1.FileName, Plik("a.szk"));
  // After the read, the working directory is back at the data root.
  EXPECT_EQ(QDir::currentPath(), drzewo->Korzen());
}

TEST_F(Kurs, IndeksySpozaListy) {
  T k;
  k.UstawTekst(T::OfStatusTekst, 20, "Bieżące");
  // Index 255 and index 6 both lie outside their lists. The read keeps the stored text and sets
  // ItemIndex to −1.
  k.UstawBajt(T::OfStatusIndeks, 255);
  k.UstawTekst(T::OfTypTekst, 20, "Kurs własny");
  k.UstawBajt(T::OfTypIndeks, 6);  // one past the last item
  k.UstawTekst(T::OfZaklad1, 80, "Firma");
  k.UstawKomorke(1, 1, "Anna");
  // Damaged dates must not stop the read.
  k.UstawData(T::OfDataOd, std::nan(""));
  k.UstawData(T::OfDataDo, 1e308);
  k.Zapisz(Plik("b.szk"));
  Czytaj("b.szk");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_EQ(okno->status_szkolenia->Text(), "Bieżące");
  EXPECT_EQ(okno->status_szkolenia->ItemIndex(), -1);
  EXPECT_EQ(okno->typ_szkolenia->Text(), "Kurs własny");
  EXPECT_EQ(okno->typ_szkolenia->ItemIndex(), -1);
  EXPECT_EQ(okno->zaklad1->text(), "Firma");
  EXPECT_EQ(okno->lista->Cells(1, 1), "Anna");
  EXPECT_EQ(okno->data_szkolenia->date(), QDate(1899, 12, 30));
  EXPECT_EQ(okno->data_szkolenia_do->date(), daty::najpozniejsza());
  // Saved again, "no item chosen" is 255.
  Zapisz("c.szk");
  const QByteArray b = drzewo->Czytaj("Szkolenia/c.szk");
  EXPECT_EQ(static_cast<unsigned char>(b[440]), 255);
  EXPECT_EQ(static_cast<unsigned char>(b[418]), 255);
}

TEST_F(Kurs, NieudanyOdczytZostawiaOknoIKurs) {
  okno->zaklad1->setText("Poprzedni");
  Zapisz("dobry.szk");
  okno->lista->UstawKomorke(1, 3, "Edytowany");
  const QByteArray kursPrzed = okno->BiezacyKurs.Bajty();
  // One byte shorter than a full file, so the read runs past the end.
  drzewo->Zapisz("Szkolenia/krotki.szk", QByteArray(82055, '\x01'));
  const struct { const char* nazwa; const char* blad; } przypadki[] = {
      {"krotki.szk", "Read beyond end of file"}, {"brak.szk", "File not found"}, {"../Brak/x.szk", "Invalid filename"}};
  for (const auto& p : przypadki) {
    dialogi.bledy.clear();
    Czytaj(p.nazwa);
    EXPECT_EQ(dialogi.bledy, QStringList{p.blad}) << p.nazwa;
    EXPECT_EQ(okno->zaklad1->text(), "Poprzedni");
    EXPECT_EQ(okno->lista->Cells(1, 3), "Edytowany");
    EXPECT_EQ(okno->windowTitle(), Plik("dobry.szk"));
    EXPECT_EQ(okno->SaveDialog1.FileName, Plik("dobry.szk"));
    EXPECT_EQ(okno->BiezacyKurs.Bajty(), kursPrzed);
    EXPECT_EQ(okno->OpenDialog1.FileName, Plik(p.nazwa));  // the last opened name is the one that failed
  }
  // A later re-save therefore still goes to the course shown.
  okno->ZapiszBiezacyKurs();
  // The cell edited before the failed reads is written to dobry.szk.
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Szkolenia/dobry.szk"), T::OffsetKomorki(1, 3), 100), "Edytowany");
}

TEST_F(Kurs, NieudanyZapisZostawiaStaryPlik) {
  okno->zaklad1->setText("Stary");
  Zapisz("k.szk");
  const QByteArray stary = drzewo->Czytaj("Szkolenia/k.szk");
  okno->zaklad1->setText("Nowy");
  // A folder sits where the file should go, so the write fails.
  QDir(drzewo->Korzen()).mkpath("Szkolenia/folder.szk");
  dialogi.Plik(Plik("folder.szk"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton3Click);
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(okno->windowTitle(), Plik("k.szk"));  // the caption keeps its text
  // The save dialog's name is updated even though the write failed; the caption is not.
  EXPECT_EQ(okno->SaveDialog1.FileName, Plik("folder.szk"));
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/k.szk"), stary);
  // No leftover file, hidden ones included, is left beside the course.
  EXPECT_EQ(QDir(drzewo->Sciezka("Szkolenia")).entryList(QDir::Files | QDir::Hidden), QStringList{"k.szk"});
}

// The file already holds the new course when the folder's sync fails: the
// window follows the file.
TEST_F(Kurs, ZapisZNieudanaSynchronizacjaFolderuSieLiczy) {
  okno->zaklad1->setText("Stary");
  Zapisz("k.szk");
  // Folder syncs fail while this object lives; the test expects it to have counted at least one.
  const AwariaSynchronizacjiFolderu awaria;
  okno->zaklad1->setText("Nowy");
  Zapisz("n.szk");
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(',').toStdString();
  EXPECT_GE(awaria.Ile(), 1);
  EXPECT_EQ(okno->windowTitle(), Plik("n.szk"));
  EXPECT_EQ(okno->SaveDialog1.FileName, Plik("n.szk"));
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Szkolenia/n.szk"), 0, 80), "Nowy");
  // The re-save without a dialog goes to the same file and counts as done too.
  okno->lista->UstawKomorke(1, 1, "Anna");
  // The re-save does not throw.
  EXPECT_NO_THROW(okno->ZapiszBiezacyKurs());
  EXPECT_EQ(TDaneSzkolenia::Czytaj(Plik("n.szk")).Komorka(1, 1), "Anna");
}

TEST_F(Kurs, ZapiszBiezacyKursZachowujeNaglowek) {
  okno->zaklad1->setText("Pierwotna");
  okno->lista->UstawKomorke(1, 1, "Anna");
  Zapisz("h.szk");
  okno->zaklad1->setText("Zmieniona");
  okno->lista->UstawKomorke(1, 1, "Ewa");
  // The re-save writes only the list. The header keeps the first saved company name, the cell
  // takes the new name, and the size stays 82056.
  okno->ZapiszBiezacyKurs();
  QByteArray b = drzewo->Czytaj("Szkolenia/h.szk");
  EXPECT_EQ(cp1250::czytajString(b, 0, 80), "Pierwotna");
  EXPECT_EQ(cp1250::czytajString(b, T::OffsetKomorki(1, 1), 100), "Ewa");
  EXPECT_EQ(b.size(), 82056);
  // A save through the dialog to the same file also writes the header from the window.
  dialogi.Plik(Plik("h.szk"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton3Click);
  b = drzewo->Czytaj("Szkolenia/h.szk");
  EXPECT_EQ(cp1250::czytajString(b, 0, 80), "Zmieniona");
}

TEST_F(Kurs, NowaLista) {
  okno->zaklad1->setText("Firma");
  okno->lista->UstawKomorke(1, 1, "Anna");
  Zapisz("n.szk");
  Czytaj("n.szk");
  okno->data_szkolenia->setDate(QDate(2011, 3, 5));
  // Refusing the clear question leaves fields and caption unchanged.
  dialogi.Nie();
  Wykonaj(*okno, &Tbaza_f::SpeedButton2Click);
  EXPECT_EQ(okno->zaklad1->text(), "Firma");
  EXPECT_EQ(okno->windowTitle(), Plik("n.szk"));

  const QByteArray kurs = okno->BiezacyKurs.Bajty();
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::SpeedButton2Click);
  EXPECT_EQ(dialogi.zapis.last(), "pytanie: Wyczyścić zawartość wszystkich pól ?");
  EXPECT_EQ(okno->zaklad1->text(), "");
  EXPECT_EQ(okno->lista->Cells(1, 1), "");
  // Column 0 numbers the rows from 1.
  EXPECT_EQ(okno->lista->Cells(0, 1), "1");
  EXPECT_EQ(okno->data_szkolenia->date(), QDate(2026, 12, 15));
  EXPECT_EQ(okno->data_waznosci->date(), QDate(2026, 12, 15));
  EXPECT_EQ(okno->DataOdTekst, "15-12-2026");
  EXPECT_EQ(okno->windowTitle(), "Szkolenia - bez nazwy");
  EXPECT_EQ(okno->status_szkolenia->Text(), "Bieżące");
  // Clearing empties the save name but keeps the last opened name. BiezacyKurs is not reset by
  // clearing.
  EXPECT_EQ(okno->SaveDialog1.FileName, "");
  EXPECT_EQ(okno->OpenDialog1.FileName, Plik("n.szk"));
  EXPECT_EQ(okno->BiezacyKurs.Bajty(), kurs);
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton3Click);
  // The save-as dialog offers no name, while the other dialog offers the last opened file in the
  // Szkolenia folder.
  EXPECT_EQ(dialogi.ostatnieOpcje.nazwaPliku, "");
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton4Click);
  EXPECT_EQ(dialogi.ostatnieOpcje.nazwaPliku, Plik("n.szk"));
  EXPECT_EQ(QDir(dialogi.ostatnieOpcje.katalogPoczatkowy).absolutePath(), drzewo->Sciezka("Szkolenia"));
}

TEST_F(Kurs, OdblokowanieArchiwum) {
  T k;
  k.UstawTekst(T::OfStatusTekst, 20, "Archiwum");
  // Index 1 with the text "Archiwum" marks the course as archived.
  k.UstawBajt(T::OfStatusIndeks, 1);
  k.Zapisz(Plik("arch.szk"));
  Czytaj("arch.szk");
  EXPECT_EQ(okno->status_szkolenia->ItemIndex(), 1);
  dialogi.Nie();
  // Refusing the question keeps the archived status.
  Wykonaj(*okno, &Tbaza_f::Image1DblClick);
  EXPECT_EQ(okno->BiezacyKurs.StatusIndeks(), 1);
  dialogi.Tak();
  Wykonaj(*okno, &Tbaza_f::Image1DblClick);
  EXPECT_EQ(dialogi.zapis.last(), "pytanie: Odblokować szkolenie ?");
  EXPECT_EQ(okno->BiezacyKurs.StatusIndeks(), 0);
  EXPECT_EQ(Blokada(), "otwarty");
  EXPECT_EQ(okno->status_szkolenia->Text(), "");
  okno->ZapiszBiezacyKurs();
  const QByteArray b = drzewo->Czytaj("Szkolenia/arch.szk");
  // Unlocking writes index 0 and an empty status text.
  EXPECT_EQ(static_cast<unsigned char>(b[440]), 0);
  EXPECT_EQ(static_cast<unsigned char>(b[419]), 0);
  // Not archived: nothing is asked.
  const int pytan = dialogi.zapis.size();
  Wykonaj(*okno, &Tbaza_f::Image1DblClick);
  EXPECT_EQ(dialogi.zapis.size(), pytan);
}

TEST_F(Kurs, ChronionyPlikKursuZostajeBajtWBajt) {
  okno->zaklad1->setText("Chroniony");
  Zapisz("ro.szk");
  const QByteArray stary = drzewo->Czytaj("Szkolenia/ro.szk");
  ::chmod(QFile::encodeName(Plik("ro.szk")).constData(), 0444);
  okno->zaklad1->setText("Nowy");
  Zapisz("ro.szk");
  // A save through the dialog shows the error, and the file and folder stay as they were.
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/ro.szk"), stary);
  EXPECT_EQ(QDir(drzewo->Sciezka("Szkolenia")).entryList(QDir::Files | QDir::Hidden), QStringList{"ro.szk"});
  okno->lista->UstawKomorke(1, 1, "Anna");
  // The direct re-save throws BladWeWy instead of showing a message.
  EXPECT_THROW(okno->ZapiszBiezacyKurs(), BladWeWy);
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/ro.szk"), stary);
  // Read as a record file, it is refused the same way.
  dialogi.bledy.clear();
  // The read is refused with the same message.
  Czytaj("ro.szk");
  EXPECT_EQ(dialogi.bledy, QStringList{"File access denied"});
}

TEST_F(Kurs, DowiazanyPlikKursuZapisanyPrzezDowiazanie) {
  QDir(drzewo->Korzen()).mkpath("Archiwum");
  okno->zaklad1->setText("Pierwszy");
  dialogi.Plik(drzewo->Sciezka("Archiwum/kurs.szk"));
  Wykonaj(*okno, &Tbaza_f::SpeedButton3Click);
  // Relative link from Szkolenia to the file in Archiwum.
  ASSERT_EQ(::symlink("../Archiwum/kurs.szk", QFile::encodeName(Plik("kurs.szk")).constData()), 0);
  Czytaj("kurs.szk");
  okno->zaklad1->setText("Przez dowiązanie");
  Zapisz("kurs.szk");
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(',').toStdString();
  // The link stays a link, and the new content reaches its target.
  EXPECT_TRUE(QFileInfo(Plik("kurs.szk")).isSymLink());
  EXPECT_EQ(cp1250::czytajString(drzewo->Czytaj("Archiwum/kurs.szk"), 0, 80), "Przez dowiązanie");
  EXPECT_EQ(okno->windowTitle(), Plik("kurs.szk"));
}

TEST_F(Kurs, NazwaKursuZ250Znakow) {
  // 246 letters plus ".szk" give a 250-character name.
  const QString nazwa = QString(246, QLatin1Char('n')) + QStringLiteral(".szk");
  ASSERT_EQ(nazwa.size(), 250);
  okno->zaklad1->setText("Długa nazwa");
  Zapisz(nazwa);
  EXPECT_TRUE(dialogi.bledy.isEmpty()) << dialogi.bledy.join(',').toStdString();
  EXPECT_EQ(drzewo->Czytaj("Szkolenia/" + nazwa).size(), 82056);
  EXPECT_EQ(okno->windowTitle(), Plik(nazwa));
}

TEST_F(Kurs, OknoZapisuOtwieraSzkoleniaBezWzgleduNaWielkoscLiter) {
  // Only the folder name's case differs; both dialogs still start in it.
  ASSERT_TRUE(QDir(drzewo->Korzen()).rename("Szkolenia", "SZKOLENIA"));
  okno->zaklad1->setText("Firma");
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton3Click);
  EXPECT_EQ(QDir(dialogi.ostatnieOpcje.katalogPoczatkowy).absolutePath(), drzewo->Sciezka("SZKOLENIA"));
  dialogi.Anuluj();
  Wykonaj(*okno, &Tbaza_f::SpeedButton4Click);
  EXPECT_EQ(QDir(dialogi.ostatnieOpcje.katalogPoczatkowy).absolutePath(), drzewo->Sciezka("SZKOLENIA"));
}

// The change back to the data root is checked before the caption and the
// current file name change.
TEST_F(Kurs, NieudanyPowrotDoKatalogu) {
  okno->zaklad1->setText("Firma");
  Zapisz("dobry.szk");
  // The data root now points at a folder that does not exist.
  okno->KatalogDanych = drzewo->Sciezka("nie_ma");
  Zapisz("drugi.szk");
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(okno->windowTitle(), Plik("dobry.szk"));
  Czytaj("drugi.szk");
  EXPECT_EQ(dialogi.bledy.size(), 2);
  EXPECT_EQ(dialogi.bledy.last(), "Invalid filename");
  EXPECT_EQ(okno->windowTitle(), Plik("dobry.szk"));
  EXPECT_EQ(okno->SaveDialog1.FileName, Plik("drugi.szk"));  // the name the save dialog returned
}

// One click on the day, the month or the year selects it, and digits typed
// replace it; the arrow still opens the calendar. For each picker of the window.
TEST_F(Kurs, JednoKlikniecieWCzescDatyZaznaczaJaDoWpisania) {
  // Each case is a click position, the keys typed after it, and the date expected.
  const struct {
    int znak;  // cursor position the click lands at, in "15-12-2026"
    const char* klawisze;
    QDate data;
  } przypadki[] = {
      {1, "07", QDate(2026, 12, 7)},   {0, "31", QDate(2026, 12, 31)},  {2, "9", QDate(2026, 12, 9)},
      {4, "03", QDate(2026, 3, 15)},   {3, "2", QDate(2026, 2, 15)},    {8, "2028", QDate(2028, 12, 15)},
      {6, "1999", QDate(1999, 12, 15)}, {10, "2031", QDate(2031, 12, 15)},
  };
  okno->show();
  Wykonaj(*okno, &Tbaza_f::SpeedButton6Click);  // "Raporty" shows na_dzien
  // Every date picker in the window, including na_dzien once the reports view shows it.
  for (DatePicker* p : {okno->data_szkolenia, okno->data_szkolenia_do, okno->data_waznosci, okno->na_dzien}) {
    ASSERT_TRUE(p->isVisible()) << p->objectName().toStdString();
    for (const auto& c : przypadki) {
      SCOPED_TRACE(p->objectName().toStdString() + " " + std::to_string(c.znak) + " " + c.klawisze);
      // Each case starts from the same date, so the click positions match the text.
      p->setDate(QDate(2026, 12, 15));
      okno->zaklad1->setFocus();  // the click brings the focus, as the user's does
      QLineEdit* e = p->findChild<QLineEdit*>();
      ASSERT_EQ(e->text(), "15-12-2026");
      QTest::mouseClick(e, Qt::LeftButton, {}, MiejsceZnaku(e, c.znak));
      // Keys go to the picker, which replaces the selected part.
      QTest::keyClicks(p, QString::fromLatin1(c.klawisze));
      EXPECT_EQ(p->date(), c.data);
    }
  }
  // Typed into "od": the course's default from-date follows it.
  EXPECT_EQ(okno->DataOdTekst, "15-12-2031");
  // A second click on the part already selected keeps it selected; a drag over
  // the text keeps what the drag selected.
  QLineEdit* e = okno->data_szkolenia->findChild<QLineEdit*>();
  QTest::mouseClick(e, Qt::LeftButton, {}, MiejsceZnaku(e, 8));
  // The second click lands on the year that is already selected and keeps it selected.
  QTest::mouseClick(e, Qt::LeftButton, {}, MiejsceZnaku(e, 8));
  EXPECT_EQ(e->selectedText(), "2031");
  // A drag from position 0 to position 5 keeps exactly what it covered.
  QTest::mousePress(e, Qt::LeftButton, {}, MiejsceZnaku(e, 0));
  QTest::mouseMove(e, MiejsceZnaku(e, 5));
  QTest::mouseRelease(e, Qt::LeftButton, {}, MiejsceZnaku(e, 5));
  EXPECT_EQ(e->selectedText(), "15-12");

  // The arrow opens the calendar, which takes a day.
  DatePicker* p = okno->data_szkolenia;
  // The arrow opens the calendar popup.
  QCalendarWidget* kalendarz = OtworzKalendarz(p);
  ASSERT_TRUE(kalendarz->isVisible());
  kalendarz->setSelectedDate(QDate(2031, 12, 24));
  // Return on the calendar's day table takes the selected day and closes the popup.
  QTest::keyClick(kalendarz->findChild<QTableView*>(), Qt::Key_Return);
  EXPECT_FALSE(kalendarz->isVisible());
  EXPECT_EQ(p->date(), QDate(2031, 12, 24));
  // A date taken from the calendar also updates the course's from-date text.
  EXPECT_EQ(okno->DataOdTekst, "24-12-2031");
  EXPECT_TRUE(dialogi.bledy.isEmpty());
}
