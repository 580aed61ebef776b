/*
 * Builds the participant window: eight caption labels on the left and eight value labels whose
 * right edges stay fixed, one for each grid column from 1 to 8. Callers fill the values through
 * UstawWartosc. The close button hides the window, and uczestnik_f points at the live instance
 * until its destructor clears it.
 */
#include "info.h"

#include <QFrame>
#include <QGuiApplication>
#include <QScreen>

#include "bledy.h"
#include "fokus.h"

Tuczestnik_f* uczestnik_f = nullptr;

namespace {
// The value labels grow to the left from a fixed right edge.
constexpr int kPrawaKrawedz = 352;
// Label9, the first value label, ends one pixel further left than the other value labels.
constexpr int kPrawaKrawedzLabel9 = 351;
}  // namespace

Tuczestnik_f::Tuczestnik_f(QWidget* rodzic)
    : QWidget(rodzic, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  UstawOkno(this, QStringLiteral("uczestnik_f"), QStringLiteral("Informacja o uczestniku szkolenia"), 385, 242);

  auto* ramka = new QFrame(this);
  ramka->setFrameShape(QFrame::Box);
  ramka->setGeometry(8, 8, 359, 185);

  static const char* const kPodpisy[8] = {"Imię",    "Nazwisko", "Data urodzenia", "Miejscowość uro.",
                                          "Typ szkolenia", "Od dnia", "Do dnia", "Zaświadczenie"};
  QLabel** podpisy[8] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
  QLabel** wartosci[8] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};
  for (int i = 0; i < 8; ++i) {
    // Rows are 20 pixels apart, so row 0 sits at 20 and row 7 at 160.
    const int top = 20 + 20 * i;
    *podpisy[i] = Etykieta(this, QString::fromUtf8(kPodpisy[i]), 24, top);
    (*podpisy[i])->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    auto* w = new QLabel(this);
    w->setObjectName(QStringLiteral("Label%1").arg(i + 9));
    w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w->move(kPrawaKrawedz, top);
    *wartosci[i] = w;
  }
  // Every value is blanked once, so each label starts sized and placed by the same rule as later
  // values.
  for (int c = 1; c <= 8; ++c) UstawWartosc(c, QString());

  SpeedButton1 = new SpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Zamknij"), 282, 202, 85, 22);
  Polacz(SpeedButton1, this, &Tuczestnik_f::SpeedButton1Click);

  if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
    QRect r = geometry();
    r.moveCenter(ekran->availableGeometry().center());
    move(r.topLeft());
  }
  uczestnik_f = this;
  OddawajFokus(this);
}

Tuczestnik_f::~Tuczestnik_f() {
  if (uczestnik_f == this) uczestnik_f = nullptr;
}

std::array<QLabel*, 8> Tuczestnik_f::Wartosci() const {
  return {Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16};
}

void Tuczestnik_f::UstawWartosc(int kolumna, const QString& tekst) {
  // Columns outside 1..8 are ignored, so the index below never goes past the eight labels.
  if (kolumna < 1 || kolumna > 8) return;
  QLabel* l = Wartosci()[kolumna - 1];
  l->setText(tekst);
  l->adjustSize();
  const int prawa = l == Label9 ? kPrawaKrawedzLabel9 : kPrawaKrawedz;
  // adjustSize gives the text's width, and the label is shifted so its right edge lands on the
  // fixed edge. For example, a 60-pixel text in column 2 moves to x 292.
  l->move(prawa - l->width(), l->y());
}

void Tuczestnik_f::SpeedButton1Click() {
  setEnabled(false);
  hide();
  close();
}
