#include "wizyt.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "bledy.h"
#include "fokus.h"
#include "platforma.h"
#include "ustawienia_budowy.h"

Tform3* form3 = nullptr;

namespace {
QLabel* Linia(QWidget* rodzic, const char* nazwa, const QString& tekst, int left, int top) {
  auto* l = new QLabel(tekst, rodzic);
  l->setObjectName(QString::fromLatin1(nazwa));
  l->move(left, top);
  l->adjustSize();
  return l;
}

// Qt's long time format names the time zone as well; the clocks show the time of day.
QString FormatBezStrefy(const QString& format) {
  QString wynik;
  bool cytat = false;
  for (const QChar z : format) {
    if (z == QLatin1Char('\'')) cytat = !cytat;
    if (!cytat && z == QLatin1Char('t')) continue;
    wynik += z;
  }
  return wynik.simplified();
}
}  // namespace

QString TekstCzasu(const QTime& czas) {
  const QLocale l = zegar::JezykSystemu();
  return l.toString(czas, FormatBezStrefy(l.timeFormat(QLocale::LongFormat)));
}

QLabel* ObrazekWizytowki(QWidget* rodzic, int left, int top) {
  auto* obraz = new QLabel(rodzic);
  obraz->setObjectName(QStringLiteral("Image1"));
  obraz->setGeometry(left, top, 85, 93);
  obraz->setScaledContents(true);
  obraz->setPixmap(QPixmap(QStringLiteral(":/zasoby/wizytowka.jpg")));
  return obraz;
}

Tform3::Tform3(QWidget* rodzic)
    : QWidget(rodzic, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  UstawOkno(this, QStringLiteral("form3"), QString(), 349, 175);

  Panel2 = new QFrame(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(12, 8, 329, 109);
  Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel2->setAutoFillBackground(true);
  QPalette biala = Panel2->palette();
  biala.setColor(QPalette::Window, Qt::white);
  Panel2->setPalette(biala);

  const QStringList& karta = WizytowkaAutora;
  Label1 = Linia(Panel2, "Label1", karta.value(0), 52, 4);
  Label2 = Linia(Panel2, "Label2", karta.value(1), 20, 20);
  Label3 = Linia(Panel2, "Label3", karta.value(2), 52, 36);
  Label6 = Linia(Panel2, "Label6", karta.value(3), 48, 56);
  Label4 = Linia(Panel2, "Label4", karta.value(4), 52, 76);
  Label5 = Linia(Panel2, "Label5", karta.value(5), 52, 92);

  Bevel1 = new QFrame(Panel2);
  Bevel1->setObjectName(QStringLiteral("Bevel1"));
  Bevel1->setGeometry(232, 5, 93, 101);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Image1 = ObrazekWizytowki(Panel2, 236, 9);

  Label7 = Linia(this, "Label7", QStringLiteral("00:00:00"), 293, 126);
  UstawMiejsceZegara();

  SpeedButton1 = new SpeedButton(this, QStringLiteral("SpeedButton1"), QStringLiteral("Odwiedź witrynę www autora"), 12, 128, 177, 22);
  SpeedButton2 = new SpeedButton(this, QStringLiteral("SpeedButton2"), QStringLiteral("Wyślij pocztę"), 12, 148, 177, 22);
  SpeedButton3 = new SpeedButton(this, QStringLiteral("SpeedButton3"), QStringLiteral("Powrót"), 232, 145, 109, 22);
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { WykonajZObsluga([this] { SpeedButton1Click(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { WykonajZObsluga([this] { SpeedButton2Click(); }); });
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { WykonajZObsluga([this] { SpeedButton3Click(); }); });
  OddawajFokus(this);

  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    move(ekran->availableGeometry().center() - QPoint(width() / 2, height() / 2));

  // Qt gives a window with an empty title the program's name in the window
  // manager's title bar; a blank title of the native window keeps it empty.
  create();
  if (QWindow* okno = windowHandle()) okno->setTitle(QStringLiteral(" "));

  // The clock runs from creation on, shown or not.
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { WykonajZObsluga([this] { Timer1Timer(); }); });
  Timer1->start();
}

Tform3::~Tform3() {
  if (form3 == this) form3 = nullptr;
}

// Wide enough for every time of day in the system's long time format
// (a 12-hour format with "AM" and "PM" is wider than "00:00:00"); a clock that
// would not fit beside the right edge grows to the left, above "Powrót".
void Tform3::UstawMiejsceZegara() {
  const QFontMetrics miara(Label7->font());
  int szerokosc = miara.horizontalAdvance(Label7->text());
  for (int godzina = 0; godzina < 24; ++godzina)
    for (const QTime czas : {QTime(godzina, 0, 0), QTime(godzina, 58, 58)})
      szerokosc = std::max(szerokosc, miara.horizontalAdvance(TekstCzasu(czas)));
  szerokosc += 2;
  constexpr int kPrawaKrawedz = 232 + 109;  // that of "Powrót"
  Label7->setGeometry(std::min(293, kPrawaKrawedz - szerokosc), 126, szerokosc, Label7->height());
}

void Tform3::SpeedButton1Click() { uruchamianie().OtworzAdres(QUrl(AdresWitrynyAutora)); }

void Tform3::SpeedButton2Click() {
  uruchamianie().OtworzAdres(QUrl(QStringLiteral("mailto:") + AdresPocztyAutora));
}

void Tform3::SpeedButton3Click() { hide(); }

void Tform3::Timer1Timer() { Label7->setText(TekstCzasu(zegar::Teraz().time())); }

void Tform3::Pokaz() {
  setEnabled(true);
  show();
  raise();
  activateWindow();
}

void Tform3::closeEvent(QCloseEvent* e) { e->ignore(); }
