/*
 * Runs the company data window, whose six one-line fields mirror the record in ADMINI\firma.dat
 * under the data folder. FormCreate builds that path, creates a zeroed record when the file is
 * missing and copies the record's lines into the fields. Otworz wraps FormCreate with error
 * handling before it shows the window. The save button writes a fresh record from the fields and
 * only then updates the global BiezaceDaneFirmy. Both buttons hide the window rather than destroy
 * it.
 */
#include "firma.h"

#include <QGuiApplication>
#include <QScreen>

#include "bledy.h"
#include "fokus.h"
#include "dialogi.h"
#include "pliki.h"

// Set by the constructor. The destructor resets it only while it still points at that same form,
// so a newer form keeps its place.
Tfirma_f* firma_f = nullptr;
TDaneFirmy BiezaceDaneFirmy;

Tfirma_f::Tfirma_f(const QString& katalogDanych, QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      KatalogDanych(katalogDanych) {
  UstawOkno(this, QStringLiteral("firma_f"), QStringLiteral("Dane firmy"), 634, 401);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);

  auto* ramka = new QFrame(this);
  ramka->setFrameShape(QFrame::Box);
  ramka->setGeometry(8, 8, 425, 245);
  Etykieta(this, QStringLiteral("Nazwa"), 16, 16);
  Etykieta(this, QStringLiteral("NIP"), 16, 104);
  Etykieta(this, QStringLiteral("Bank i konto"), 16, 144);
  const int gory[TDaneFirmy::LiczbaLinii] = {32, 56, 80, 120, 160, 184};
  // These are pointers to the member pointers, so the loop can store each new edit. The six
  // entries here and in Edycje rely on LiczbaLinii being six.
  QLineEdit** edycje[TDaneFirmy::LiczbaLinii] = {&firma1, &firma2, &firma3, &firma4, &firma5, &firma6};
  for (int i = 0; i < TDaneFirmy::LiczbaLinii; ++i) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QStringLiteral("firma%1").arg(i + 1));
    e->setGeometry(16, gory[i], 409, 23);
    OgraniczDlugosc(e, TDaneFirmy::DlugoscLinii);
    *edycje[i] = e;
  }
  SpeedButton2 = new SpeedButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("Zapisz firmę"), 324, 221, 101, 22);

  Panel1 = new QFrame(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setGeometry(439, 8, 187, 385);
  Image1 = new QLabel(Panel1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(56, 8, 121, 105);
  Image1->setFrameShape(QFrame::StyledPanel);
  SpeedButton1 = new SpeedButton(Panel1, QStringLiteral("SpeedButton1"), QStringLiteral("Rezygnuj"), 80, 356, 101, 22);

  Polacz(SpeedButton2, this, &Tfirma_f::SpeedButton2Click);
  Polacz(SpeedButton1, this, &Tfirma_f::SpeedButton1Click);

  // Centres the window on the primary screen's free area. With no screen, the window keeps the
  // position it was given.
  if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
    QRect r = geometry();
    r.moveCenter(ekran->availableGeometry().center());
    move(r.topLeft());
  }
  firma_f = this;
  OddawajFokus(this);
  Wykonaj(*this, &Tfirma_f::FormCreate);
}

Tfirma_f::~Tfirma_f() {
  if (firma_f == this) firma_f = nullptr;
}

std::array<QLineEdit*, TDaneFirmy::LiczbaLinii> Tfirma_f::Edycje() const {
  return {firma1, firma2, firma3, firma4, firma5, firma6};
}

void Tfirma_f::FormCreate() {
  // The fields are cleared first, so a read that throws leaves them empty rather than showing the
  // previous company.
  for (QLineEdit* e : Edycje()) e->clear();
  SciezkaFirmy = pliki::Sciezka(KatalogDanych, QStringLiteral("\\ADMINI\\firma.dat"));
  // A missing file is created as one record of zero bytes, so the read below finds a whole record.
  if (!pliki::PlikIstnieje(SciezkaFirmy)) pliki::ZapiszRekord(SciezkaFirmy, QByteArray(TDaneFirmy::Rozmiar, '\0'));
  BiezaceDaneFirmy = TDaneFirmy::Czytaj(SciezkaFirmy);
  const auto linie = BiezaceDaneFirmy.Linie();
  const auto edycje = Edycje();
  for (int i = 0; i < TDaneFirmy::LiczbaLinii; ++i) edycje[i]->setText(*linie[i]);
}

void Tfirma_f::Otworz() {
  setEnabled(true);
  try {
    FormCreate();
  } catch (const BladWeWy& b) {
    dialogi().blad(b.komunikat());
    if (b.kod() != BladWeWy::OdczytZaKoncem) {
      // A file that could not be read for another reason must not be blanked
      // by a save from empty lines.
      setEnabled(false);
      hide();
      return;
    }
  } catch (...) {
    setEnabled(false);
    hide();
    throw;
  }
  show();
  raise();
  activateWindow();
}

void Tfirma_f::SpeedButton2Click() {
  // This is a new record rather than BiezaceDaneFirmy, so nothing but the six lines is carried
  // over from the loaded copy.
  TDaneFirmy dane;
  const auto linie = dane.Linie();
  const auto edycje = Edycje();
  for (int i = 0; i < TDaneFirmy::LiczbaLinii; ++i) *linie[i] = edycje[i]->text();
  // Written whole or not at all: a failed save leaves the old file readable.
  dane.Zapisz(SciezkaFirmy);
  // Reached only when Zapisz returned, so a failed save leaves both the global and the open window
  // unchanged.
  BiezaceDaneFirmy = TDaneFirmy::Z(dane.Bajty());
  setEnabled(false);
  hide();
}

void Tfirma_f::SpeedButton1Click() {
  // Leaves the file and BiezaceDaneFirmy as they were; the next Otworz reloads the fields from the
  // file.
  setEnabled(false);
  hide();
}
