#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLibraryInfo>
#include <QListView>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>

#include "bledy.h"
#include "cp1250.h"
#include "okno_koperty.h"

namespace {

std::int32_t Int32(const QByteArray& b, int offset) { return qFromLittleEndian<std::int32_t>(b.constData() + offset); }

QFont Czcionka(const QString& nazwa, int punkty, bool gruba = false, bool pochyla = false) {
  QFont f(nazwa);
  f.setPointSize(punkty);
  f.setBold(gruba);
  f.setItalic(pochyla);
  return f;
}

struct Czcionki : OknoKoperty {
  void SetUp() override {
    OknoKoperty::SetUp();
    Utworz();
  }
  void Wybierz() { Klik(&Tkoperta_f::SpeedButton3Click); }
  QByteArray PlikFontu() const { return drzewo->Czytaj("FONT/font_tamsel.dat"); }
};

TEST_F(Czcionki, ArialPogrubionaPochylaCzerwona) {
  dialogi.Czcionka({Czcionka("Arial", 12, true, true), Qt::red});
  Wybierz();
  EXPECT_EQ(dialogi.zapis, QStringList{"czcionka"});
  EXPECT_TRUE(dialogi.bledy.isEmpty());
  const QByteArray b = PlikFontu();
  ASSERT_EQ(b.size(), 76);
  EXPECT_EQ(Int32(b, 0), 0x000000FF);
  EXPECT_EQ(b.mid(4, 6), QByteArray("\x05" "Arial"));
  EXPECT_EQ(Int32(b, 68), 12);
  EXPECT_EQ(b.at(72), '\x03');
  // Bytes no field covers are zero in a record never read.
  EXPECT_EQ(b.mid(10, 58), QByteArray(58, '\0'));
  EXPECT_EQ(b.mid(73), QByteArray(3, '\0'));
  EXPECT_EQ(NazwaCzcionkiDruku, "Arial");
  EXPECT_EQ(RozmiarCzcionkiDruku, 12);
}

TEST_F(Czcionki, PierwszyDialogTahomaIKolorTekstuOkna) {
  // The dialog shows the preset in the colour it prints, also under a dark theme.
  CiemnyMotyw ciemny;
  dialogi.Czcionka({Czcionka("Tahoma", 8), KolorZKodu(KolorTekstuOkna)});
  Wybierz();
  EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.family(), "Tahoma");
  EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.pointSize(), 8);
  EXPECT_FALSE(dialogi.ostatniaCzcionka.czcionka.bold());
  EXPECT_EQ(dialogi.ostatniaCzcionka.kolor, QColor(Qt::black));
  // The kept preset colour is stored as the system code.
  EXPECT_EQ(quint32(Int32(PlikFontu(), 0)), 0xFF000008u);
  EXPECT_EQ(Int32(PlikFontu(), 68), 8);
}

TEST_F(Czcionki, ZapisIOdczytPolskiejNazwyStyluIKoloru) {
  struct Przypadek {
    QString nazwa;
    bool podkreslona, przekreslona, gruba;
    QColor kolor;
    std::int32_t kod;
    unsigned styl;
  };
  const Przypadek przypadki[] = {
      {"Czcionka Łódź Żółw", true, false, false, QColor(0x12, 0x34, 0x56), 0x563412, 4},
      {QString(70, QChar(u'ę')), false, true, true, Qt::blue, 0xFF0000, 9},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa.toStdString());
    QFont f = Czcionka(p.nazwa, 14, p.gruba);
    f.setUnderline(p.podkreslona);
    f.setStrikeOut(p.przekreslona);
    dialogi.Czcionka({f, p.kolor});
    Wybierz();
    const QByteArray b = PlikFontu();
    ASSERT_EQ(b.size(), 76);
    EXPECT_EQ(Int32(b, 0), p.kod);
    EXPECT_EQ(unsigned(b.at(72)), p.styl);

    CzcionkaDruku = TCzcionkaDruku();
    NazwaCzcionkiDruku.clear();
    RozmiarCzcionkiDruku = 0;
    font->CzytajFonty("font_tamsel.dat");
    EXPECT_EQ(NazwaCzcionkiDruku, p.nazwa.left(60));
    EXPECT_EQ(RozmiarCzcionkiDruku, 14);
    EXPECT_EQ(CzcionkaDruku.Styl(), p.styl);
    EXPECT_EQ(KolorZKodu(CzcionkaDruku.Kolor()), p.kolor);

    // The next dialog is preset from the file.
    dialogi.AnulujCzcionke();
    Wybierz();
    EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.family(), p.nazwa.left(60));
    EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.underline(), p.podkreslona);
    EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.strikeOut(), p.przekreslona);
    EXPECT_EQ(dialogi.ostatniaCzcionka.kolor, p.kolor);
  }
}

TEST_F(Czcionki, AnulowanieNiczegoNieZmienia) {
  dialogi.Czcionka({Czcionka("Arial", 10), Qt::black});
  Wybierz();
  const QByteArray przed = PlikFontu();
  dialogi.AnulujCzcionke();
  Wybierz();
  EXPECT_EQ(PlikFontu(), przed);
  EXPECT_EQ(NazwaCzcionkiDruku, "Arial");
  EXPECT_EQ(RozmiarCzcionkiDruku, 10);
  EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.family(), "Arial");
}

TEST_F(Czcionki, BezFolderuFontNicNieZapisujeADialogPamietaWybor) {
  QDir(Plik("FONT")).removeRecursively();
  dialogi.Czcionka({Czcionka("Arial", 11), Qt::green});
  Wybierz();
  EXPECT_EQ(dialogi.bledy, QStringList{"Invalid filename"});
  EXPECT_EQ(NazwaCzcionkiDruku, "");
  EXPECT_EQ(RozmiarCzcionkiDruku, 0);
  dialogi.AnulujCzcionke();
  Wybierz();
  EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.family(), "Arial");
  EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.pointSize(), 11);
  EXPECT_EQ(dialogi.ostatniaCzcionka.kolor, QColor(Qt::green));
}

TEST_F(Czcionki, UszkodzonyPlikNieBlokujeWyboru) {
  drzewo->Zapisz("FONT/font_tamsel.dat", QByteArray(75, 'x'));
  EXPECT_THROW(font->CzytajFonty("font_tamsel.dat"), BladWeWy);
  dialogi.Czcionka({Czcionka("Arial", 9), Qt::black});
  Wybierz();
  EXPECT_EQ(dialogi.zapis, QStringList({"blad: Read beyond end of file", "czcionka"}));
  EXPECT_EQ(dialogi.ostatniaCzcionka.czcionka.family(), "Tahoma");
  ASSERT_EQ(PlikFontu().size(), 76);
  EXPECT_EQ(Int32(PlikFontu(), 68), 9);
  EXPECT_EQ(NazwaCzcionkiDruku, "Arial");
}

TEST_F(Czcionki, PlikZmienionyPoWyborzeUstawiaDialogWedlugSiebie) {
  // The last choice carries a style name of its own ("Bold")...
  QFont gruba(QStringLiteral("DejaVu Serif"));
  gruba.setStyleName(QStringLiteral("Bold"));
  gruba.setPointSize(14);
  dialogi.Czcionka({gruba, Qt::red});
  Wybierz();
  // ...then the file holds a plain font in the system colour, as another run left it.
  TCzcionkaDruku inny;
  inny.UstawKolor(KolorTekstuOkna);
  inny.UstawNazwe(QStringLiteral("DejaVu Sans"));
  inny.UstawRozmiar(10);
  drzewo->Zapisz("FONT/font_tamsel.dat", inny.Bajty());

  const QColor systemowy = KolorZKodu(KolorTekstuOkna);
  dialogi.Czcionka({Czcionka("DejaVu Sans", 10), systemowy});
  Wybierz();
  const QFont preset = dialogi.ostatniaCzcionka.czcionka;
  EXPECT_EQ(preset.family(), "DejaVu Sans");
  EXPECT_EQ(dialogi.ostatniaCzcionka.kolor, systemowy);
  QFontDialog pokazany;
  pokazany.setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
  pokazany.setCurrentFont(preset);
  EXPECT_FALSE(pokazany.currentFont().bold());
  // The colour kept from the file stays the system code.
  EXPECT_EQ(quint32(Int32(PlikFontu(), 0)), 0xFF000008u);
}

TEST_F(Czcionki, CzytajFontyBezPlikuNicNieZmienia) {
  NazwaCzcionkiDruku = "Stara";
  RozmiarCzcionkiDruku = 7;
  font->CzytajFonty("font_tamsel.dat");
  EXPECT_EQ(NazwaCzcionkiDruku, "Stara");
  EXPECT_EQ(RozmiarCzcionkiDruku, 7);
  // The font folder is below the current directory, not the data root.
  QDir(drzewo->Korzen()).mkpath("gdzie/indziej/font");
  QDir::setCurrent(Plik("gdzie/indziej"));
  dialogi.Czcionka({Czcionka("Arial", 10), Qt::black});
  Wybierz();
  EXPECT_EQ(QFile(Plik("gdzie/indziej/font/font_tamsel.dat")).size(), 76);
  EXPECT_FALSE(QFile::exists(Plik("FONT/font_tamsel.dat")));
}

TEST(KolorCzcionki, KodyKolorow) {
  // System colours come from the standard light scheme, never from the screen's theme.
  CiemnyMotyw ciemny;
  const struct {
    std::uint32_t kod;
    QColor kolor;
  } tabela[] = {
      {0x000000FF, Qt::red},
      {0x00FF0000, Qt::blue},
      {0x00030201, QColor(1, 2, 3)},
      {0xFF000008, Qt::black},                // window text
      {0xFF000005, Qt::white},                // window
      {0xFF00000F, QColor(240, 240, 240)},    // button face
      {0xFF00000D, QColor(0, 120, 215)},      // highlight
      {0xFF000012, Qt::black},                // button text
      {0xFF000018, QColor(255, 255, 225)},    // tooltip background
      {0xFF00001E, QColor(240, 240, 240)},    // menu bar
      {0xFF00001F, Qt::black},                // no such index
      {0xFF0000FF, Qt::black},
  };
  for (const auto& p : tabela) {
    SCOPED_TRACE(p.kod);
    EXPECT_EQ(KolorZKodu(std::int32_t(p.kod)), p.kolor);
  }
  EXPECT_EQ(KodKoloru(QColor(1, 2, 3)), 0x030201);
}

}  // namespace

namespace {

// The real dialog, answered by a timer once it is shown.
std::optional<WyborCzcionki> Odpowiedz(const WyborCzcionki& start, const std::function<void(QDialog&)>& odpowiedz) {
  QTimer::singleShot(0, [&] {
    auto* okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!okno) return;
    odpowiedz(*okno);
  });
  DialogiQt d;
  return d.czcionkaZKolorem(start);
}

TEST(OknoCzcionki, KolorWybranyIZachowany) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPointSize(9);
  const QColor systemowy = KolorZKodu(KolorTekstuOkna);
  // Kept: the colour comes back as it went in.
  auto w = Odpowiedz({f, systemowy}, [](QDialog& o) { o.accept(); });
  ASSERT_TRUE(w);
  EXPECT_EQ(w->kolor, systemowy);
  EXPECT_EQ(w->czcionka.pointSize(), 9);

  w = Odpowiedz({f, systemowy}, [](QDialog& o) {
    auto* kolor = o.findChild<QComboBox*>("kolor");
    ASSERT_TRUE(kolor);
    kolor->setCurrentIndex(kolor->findText(QStringLiteral("Czerwony")));
    o.accept();
  });
  ASSERT_TRUE(w);
  EXPECT_EQ(w->kolor, QColor(Qt::red));

  // A colour that is not one of the sixteen is offered as it is.
  w = Odpowiedz({f, QColor(1, 2, 3)}, [](QDialog& o) {
    auto* kolor = o.findChild<QComboBox*>("kolor");
    ASSERT_TRUE(kolor);
    EXPECT_EQ(kolor->currentData().value<QColor>(), QColor(1, 2, 3));
    o.accept();
  });
  ASSERT_TRUE(w);
  EXPECT_EQ(w->kolor, QColor(1, 2, 3));

  EXPECT_FALSE(Odpowiedz({f, systemowy}, [](QDialog& o) { o.reject(); }));

  // Escape in the font lists cancels the whole dialog.
  w = Odpowiedz({f, systemowy}, [](QDialog& o) {
    auto* lista = o.findChild<QFontDialog*>()->findChild<QListView*>();
    ASSERT_TRUE(lista);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(lista, &escape);
    // Left open, it is accepted a moment later instead.
    QTimer::singleShot(200, [okno = QPointer<QDialog>(&o)] {
      if (okno && okno->isVisible()) okno->accept();
    });
  });
  EXPECT_FALSE(w);
}

TEST(OknoCzcionki, EnterWCzesciCzcionkiZatwierdza) {
  // Return in the name list, the style list or the size field confirms the
  // whole dialog with the family picked in it; the font part never hides
  // alone, leaving a font that can no longer be changed.
  const QFont f = Czcionka(QStringLiteral("Liberation Sans"), 10);
  enum Gdzie { Nazwy, Style, Rozmiar };
  for (const Gdzie gdzie : {Nazwy, Style, Rozmiar}) {
    for (const Qt::Key klawisz : {Qt::Key_Return, Qt::Key_Enter}) {
      SCOPED_TRACE(testing::Message() << "control " << gdzie << " key " << klawisz);
      const auto w = Odpowiedz({f, Qt::black}, [gdzie, klawisz](QDialog& o) {
        // Left open, it is cancelled a moment later, so that the case fails rather than hangs.
        QTimer::singleShot(300, [okno = QPointer<QDialog>(&o)] {
          if (okno && okno->isVisible()) okno->reject();
        });
        auto* osadzony = o.findChild<QFontDialog*>();
        ASSERT_TRUE(osadzony);
        const auto listy = osadzony->findChildren<QListView*>();
        ASSERT_EQ(listy.size(), 3);
        QListView* rodziny = listy[0];
        const QModelIndexList znalezione = rodziny->model()->match(
            rodziny->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("DejaVu Serif"), 1, Qt::MatchFixedString);
        ASSERT_EQ(znalezione.size(), 1);
        rodziny->setCurrentIndex(znalezione[0]);
        QWidget* cel = gdzie == Nazwy ? rodziny : gdzie == Style ? listy[1] : nullptr;
        // The size field is the edit that shows the size.
        if (gdzie == Rozmiar)
          for (QLineEdit* e : osadzony->findChildren<QLineEdit*>())
            if (e->text() == QLatin1String("10")) cel = e;
        ASSERT_TRUE(cel);
        cel->setFocus();
        ASSERT_EQ(o.focusWidget(), cel->focusProxy() ? cel->focusProxy() : cel);
        QKeyEvent enter(QEvent::KeyPress, klawisz, Qt::NoModifier);
        QCoreApplication::sendEvent(o.focusWidget(), &enter);
      });
      ASSERT_TRUE(w);
      EXPECT_EQ(w->czcionka.family(), QStringLiteral("DejaVu Serif"));
    }
  }
}

TEST(OknoCzcionki, StylZBitowPokazanyIZwroconyJakPodany) {
  // The preset from the font file has style bits and no style name. The
  // dialog must come back with those bits for every family, whatever names
  // its styles carry ("Regular", "Book", "Oblique"), also while Qt speaks
  // Polish and calls the plain style "Normalny".
  QTranslator polski;
  ASSERT_TRUE(polski.load(QStringLiteral("qtbase_pl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  const struct {
    bool gruba, pochyla;
  } style[] = {{false, false}, {true, false}, {false, true}, {true, true}};
  for (const bool poPolsku : {false, true}) {
    if (poPolsku) QCoreApplication::installTranslator(&polski);
    for (const char* rodzina : {"Liberation Sans", "DejaVu Sans", "DejaVu Serif"}) {
      for (const auto& s : style) {
        SCOPED_TRACE(testing::Message() << rodzina << " bold " << s.gruba << " italic " << s.pochyla << " pl "
                                        << poPolsku);
        const QFont f = Czcionka(QString::fromLatin1(rodzina), 12, s.gruba, s.pochyla);
        const auto w = Odpowiedz({f, Qt::black}, [](QDialog& o) { o.accept(); });
        ASSERT_TRUE(w);
        EXPECT_EQ(w->czcionka.family(), QString::fromLatin1(rodzina));
        EXPECT_EQ(w->czcionka.bold(), s.gruba);
        EXPECT_EQ(w->czcionka.italic(), s.pochyla);
        EXPECT_EQ(w->czcionka.pointSize(), 12);
        // The family's own face, not a condensed one of the same weight.
        EXPECT_EQ(QFontInfo(w->czcionka).styleName(), QFontInfo(f).styleName());
      }
    }
  }
  QCoreApplication::removeTranslator(&polski);
}

}  // namespace
