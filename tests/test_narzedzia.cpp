/*
 * Checks how the client window starts its outside tools and opens the envelope window. Starty
 * takes the place of the process launcher for a fixture's lifetime and records each program and
 * argument list instead of running it. The Narzedzia fixture adds the envelope and font windows
 * and writes two stub tools into the data tree. Firma stores company lines, which the envelope
 * shows as sender. The tests cover the command line, its length limit, a missing tool and how the
 * envelope behaves when company or settings data cannot be read.
 */
#include <QFile>

#include "czcionki.h"
#include "firma_dane.h"
#include "klienci_narzedzia.h"
#include "koperta.h"
#include "okno_klientow.h"

// Makes gtest print QString values as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

struct Starty : Uruchamianie {
  QStringList programy;
  QList<QStringList> argumenty;
  // Registration lasts from construction to destruction, so every launch during a test goes to
  // this recorder.
  Starty() { UstawUruchamianie(this); }
  ~Starty() override { UstawUruchamianie(nullptr); }
  void UruchomProgram(const QString& program, const QStringList& a) override {
    programy << program;
    argumenty << a;
  }
  void OtworzAdres(const QUrl&) override {}
};

struct Narzedzia : OknoKlientow {
  Starty starty;
  std::unique_ptr<Tkoperta_f> koperta;
  std::unique_ptr<Tfont_f> font;

  void SetUp() override {
    OknoKlientow::SetUp();
    koperta = std::make_unique<Tkoperta_f>();
    font = std::make_unique<Tfont_f>();
    // The stubs are empty shell scripts with the owner execute bit set, so the window finds tools
    // it can start.
    for (const char* program : {"ferulek.exe", "gormide"}) {
      QFile f(drzewo->Sciezka(program));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n");
      f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
  }
  void TearDown() override {
    // The windows are released in reverse order of creation, before the base fixture tears down
    // the client window.
    font.reset();
    koperta.reset();
    OknoKlientow::TearDown();
  }
  void Klient(const QString& nazwa, const QString& nipKlienta) {
    okno->nazwa1->setText(nazwa);
    okno->nip->setText(nipKlienta);
  }
  void Firma(const QStringList& linie) {
    TDaneFirmy d;
    const auto pola = d.Linie();
    // Lines beyond those given keep the TDaneFirmy defaults.
    for (int i = 0; i < linie.size(); ++i) *pola[i] = linie[i];
    d.Zapisz(drzewo->Sciezka("Admini/firma.dat"));
  }
  QStringList Nadawca() const {
    return {koperta->n1->text(), koperta->n2->text(), koperta->n3->text(), koperta->n4->text()};
  }
  QStringList Odbiorca() const {
    return {koperta->o1->text(), koperta->o2->text(), koperta->o3->text(), koperta->o4->text(), koperta->o5->text()};
  }
};

TEST(PolecenieNarzedzia, WierszIArgumenty) {
  const PolecenieNarzedzia p = Polecenie("ferulek.exe", "Komentarze dla: ", "123.456", "Firma ABC");
  // The line is built as program, NIP plus ".kom", then the title, the name and a space, quoted.
  // The argument list holds the same two parts without quotes.
  EXPECT_EQ(p.wiersz, "ferulek.exe 123.456.kom \"Komentarze dla: Firma ABC \"");
  EXPECT_EQ(p.argumenty, QStringList({"123.456.kom", "Komentarze dla: Firma ABC "}));
}

TEST_F(Narzedzia, TytulZCudzyslowemIOdstepamiJestJednymArgumentem) {
  // Typed, not stored in the list: the edits count.
  Klient("Firma \"ABC\"  \" \"x.kom", "123.456");
  Uruchom(&Tdokumenty::SpeedButton13Click);
  Uruchom(&Tdokumenty::SpeedButton15Click);
  EXPECT_TRUE(dialogi.zapis.isEmpty()) << dialogi.zapis.join(", ").toStdString();
  ASSERT_EQ(starty.programy.size(), 2);
  EXPECT_EQ(starty.programy[0], drzewo->Sciezka("ferulek.exe"));
  EXPECT_EQ(starty.programy[1], drzewo->Sciezka("gormide"));
  EXPECT_EQ(starty.argumenty[0], QStringList({"123.456.kom", "Komentarze dla: Firma \"ABC\"  \" \"x.kom "}));
  EXPECT_EQ(starty.argumenty[1], QStringList({"123.456.kom", "Dokumenty dla: Firma \"ABC\"  \" \"x.kom "}));
}

TEST_F(Narzedzia, WierszDluzszyNiz200ZnakowJestOdrzucany) {
  struct Przypadek {
    void (Tdokumenty::*obsluga)();
    // Worked count: "ferulek.exe " has 12 characters, ".kom " 5, "\"Komentarze dla: " 17 and " \""
    // 2, for 36. "Dokumenty" is one letter shorter, for 35.
    int stalaCzesc;  // the line's length without the NIP and the name
  };
  // "ferulek.exe " ".kom " "\"Komentarze dla: " " \"" and the same with "Dokumenty dla: ".
  for (const Przypadek& p : {Przypadek{&Tdokumenty::SpeedButton13Click, 36}, Przypadek{&Tdokumenty::SpeedButton15Click, 35}}) {
    // The widest texts the edits take (80 and 20 characters) stay well inside the limit.
    starty.programy.clear();
    dialogi.bledy.clear();
    // The edits cut the texts to 80 and 20 characters. For the comments tool that gives a line of
    // 36 + 20 + 80 = 136.
    Klient(QString(90, QChar(u'ł')), QString(30, '1'));
    Uruchom(p.obsluga);
    EXPECT_EQ(starty.programy.size(), 1);
    // The first argument shows the NIP cut to 20 digits.
    EXPECT_EQ(starty.argumenty.last().value(0), QString(20, '1') + ".kom");
    EXPECT_TRUE(dialogi.bledy.isEmpty());
    // Longer texts no longer come from the edits; the check still guards the line.
    okno->nazwa1->setMaxLength(32767);  // a plain edit's own limit
    starty.programy.clear();
    // With a 3-digit NIP, this name makes the line exactly 200 characters, which is accepted. One
    // more character gives 201, which is rejected.
    Klient(QString(200 - p.stalaCzesc - 3, QChar(u'ł')), "123");
    Uruchom(p.obsluga);
    EXPECT_EQ(starty.programy.size(), 1);
    EXPECT_TRUE(dialogi.bledy.isEmpty());
    Klient(QString(200 - p.stalaCzesc - 2, QChar(u'ł')), "123");
    Uruchom(p.obsluga);
    // The rejected line starts nothing, so the count stays at 1.
    EXPECT_EQ(starty.programy.size(), 1);
    ASSERT_EQ(dialogi.bledy.size(), 1);
    EXPECT_TRUE(dialogi.bledy[0].contains("200")) << dialogi.bledy[0].toStdString();
  }
}

TEST_F(Narzedzia, BrakNarzedziaBezKomunikatu) {
  QFile::remove(drzewo->Sciezka("ferulek.exe"));
  Klient("Firma", "1");
  Uruchom(&Tdokumenty::SpeedButton13Click);
  // When the tool file is missing, nothing starts and no dialog appears.
  EXPECT_TRUE(starty.programy.isEmpty());
  EXPECT_TRUE(dialogi.zapis.isEmpty());
}

TEST_F(Narzedzia, KopertaZDanymiFirmyIKlienta) {
  // A fresh tree without company data: empty sender lines.
  okno->nazwa1->setText("Zakład Żółw");
  okno->nazwa2->setText("Sp. z o.o.");
  okno->ulica->setText("ul. Polna 1");
  okno->miejscowosc->setText("00-001 Łódź");
  // This 21-byte form file, the size the start-up creates, supplies the recipient's first line,
  // "Pan".
  drzewo->Zapisz("Admini/dane_kop_for.dat", QByteArray("\x03Pan", 4) + QByteArray(17, '\0'));
  Uruchom(&Tdokumenty::SpeedButton14Click);
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  EXPECT_TRUE(koperta->isVisible());
  EXPECT_TRUE(koperta->isEnabled());
  EXPECT_EQ(Nadawca(), QStringList(4, QString()));
  // The recipient lines are the form line followed by the four client edits, as they are typed.
  EXPECT_EQ(Odbiorca(), QStringList({"Pan", "Zakład Żółw", "Sp. z o.o.", "ul. Polna 1", "00-001 Łódź"}));
  EXPECT_EQ(koperta->windowTitle(), "Adresowanie kopert - profil domyślny");

  // Saved company data shows at the next opening, which also drops unsaved edits.
  Firma({"Ośrodek", "Szkoleń", "ul. Długa 1", "NIP"});
  koperta->n4->setText("czwarta");
  koperta->l1->setText("99");
  Uruchom(&Tdokumenty::SpeedButton14Click);
  EXPECT_EQ(Nadawca(), QStringList({"Ośrodek", "Szkoleń", "ul. Długa 1", ""}));
  // Reopening rereads the settings, so the typed 99 goes back to the stored 50.
  EXPECT_EQ(koperta->l1->text(), "50");
}

TEST_F(Narzedzia, NieczytelneDaneFirmyZostawiajaKoperte) {
  Firma({"Ośrodek", "Szkoleń", "ul. Długa 1"});
  okno->nazwa1->setText("Pierwszy");
  Uruchom(&Tdokumenty::SpeedButton14Click);
  dialogi.Tak();
  Wykonaj(*koperta, &Tkoperta_f::SpeedButton1Click);  // "Koniec"
  ASSERT_FALSE(koperta->isVisible());

  drzewo->Zapisz("Admini/firma.dat", QByteArray(305, 'x'));
  okno->nazwa1->setText("Drugi");
  Uruchom(&Tdokumenty::SpeedButton14Click);
  // A 305-byte company file fails to read. The envelope stays hidden and disabled with the
  // previous client, and DaneFirmy keeps the last good read.
  EXPECT_EQ(dialogi.bledy, QStringList{"Read beyond end of file"});
  EXPECT_FALSE(koperta->isVisible());
  EXPECT_FALSE(koperta->isEnabled());
  EXPECT_EQ(koperta->o2->text(), "Pierwszy");
  EXPECT_EQ(okno->DaneFirmy.firma1, "Ośrodek");

  // Without the file the last good read is used again.
  QFile::remove(drzewo->Sciezka("Admini/firma.dat"));
  Uruchom(&Tdokumenty::SpeedButton14Click);
  EXPECT_EQ(Nadawca(), QStringList({"Ośrodek", "Szkoleń", "ul. Długa 1", ""}));
  EXPECT_EQ(koperta->o2->text(), "Drugi");
  // Reading again with no file does not fail, so the envelope opens with the new client.
  EXPECT_TRUE(koperta->isVisible());
}

TEST_F(Narzedzia, BladKrokuTworzeniaNiePokazujeKoperty) {
  Firma({"Ośrodek"});
  // A settings file too short for its record fails during the envelope's creation step.
  drzewo->Zapisz("Admini/dane_kop_1.dat", QByteArray(100, '\0'));
  okno->nazwa1->setText("Klient");
  Uruchom(&Tdokumenty::SpeedButton14Click);
  EXPECT_EQ(dialogi.bledy, QStringList{"Read beyond end of file"});
  EXPECT_FALSE(koperta->isVisible());
  // Unlike a company-data failure, this one leaves the envelope enabled and fills both the sender
  // and recipient lines, yet does not show the window.
  EXPECT_TRUE(koperta->isEnabled());
  EXPECT_EQ(koperta->n1->text(), "Ośrodek");
  EXPECT_EQ(koperta->o2->text(), "Klient");
}

}  // namespace
