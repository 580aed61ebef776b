#include "dialogi.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeDatabase>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <iterator>

#include <poll.h>
#include <pthread.h>
#include <unistd.h>

#include "bledy.h"
#include "drukarka.h"
#include "fokus.h"
#include "pliki.h"

namespace {
Dialogi* g_zastepstwo = nullptr;

QWidget* Rodzic() { return QApplication::activeWindow(); }

// Messages break lines with a lone CR, which a plain-text label does not.
QString ZLamaniemLinii(QString tekst) {
  tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return tekst;
}

// The widest a message box grows on a screen of this size, as Qt's own box
// computes it.
int NajszerszePudelko(const QSize& ekran) {
  return ekran.width() <= 1024 ? ekran.width() : std::min(ekran.width() - 480, 1000);
}

QSize Ekran(const QWidget* w) {
  const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
  return s ? s->availableGeometry().size() : QSize(1024, 768);
}

// A message box breaks lines only between words and does not scroll: it shows
// a text whole while no word is wider than the box may grow and the wrapped
// text is not taller than most of the screen.
bool MiesciSieWPudelku(const QMessageBox& box, const QString& tekst) {
  const QLabel* etykieta = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  const QFontMetrics miara(etykieta ? etykieta->font() : box.font());
  const QSize ekran = Ekran(&box);
  const int szerokosc = NajszerszePudelko(ekran) - 120;  // margins, icon and frame
  static const QRegularExpression odstepy(QStringLiteral("\\s+"));
  for (const QString& slowo : tekst.split(odstepy, Qt::SkipEmptyParts))
    if (miara.horizontalAdvance(slowo) > szerokosc) return false;
  return miara.boundingRect(QRect(0, 0, szerokosc, 1 << 24), Qt::TextWordWrap, tekst).height() <= ekran.height() * 3 / 4;
}

// For a text a message box cannot show whole (one unbroken run of thousands of
// characters, say): the same caption, icon and buttons around a text that
// wraps anywhere and scrolls.
QMessageBox::StandardButton PokazPrzewijany(QMessageBox::Icon ikona, const QString& tytul, const QString& tekst,
                                            QMessageBox::StandardButtons przyciski,
                                            QMessageBox::StandardButton domyslny) {
  QDialog okno(Rodzic());
  okno.setObjectName(QStringLiteral("dlugi_komunikat"));
  okno.setWindowTitle(tytul);
  auto* uklad = new QGridLayout(&okno);
  int kolumna = 0;
  if (ikona != QMessageBox::NoIcon) {
    auto* obrazek = new QLabel(&okno);
    const QStyle::StandardPixmap rodzaj = ikona == QMessageBox::Critical      ? QStyle::SP_MessageBoxCritical
                                          : ikona == QMessageBox::Warning     ? QStyle::SP_MessageBoxWarning
                                          : ikona == QMessageBox::Question    ? QStyle::SP_MessageBoxQuestion
                                                                              : QStyle::SP_MessageBoxInformation;
    const int rozmiar = okno.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &okno);
    obrazek->setPixmap(okno.style()->standardIcon(rodzaj, nullptr, &okno).pixmap(rozmiar, rozmiar));
    uklad->addWidget(obrazek, 0, 0, Qt::AlignTop);
    kolumna = 1;
  }
  auto* pole = new QPlainTextEdit(&okno);
  pole->setObjectName(QStringLiteral("tekst"));
  pole->setReadOnly(true);
  pole->setFrameShape(QFrame::NoFrame);
  pole->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  pole->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette tlo = pole->palette();
  tlo.setColor(QPalette::Base, okno.palette().color(QPalette::Window));
  pole->setPalette(tlo);
  pole->setPlainText(tekst);
  uklad->addWidget(pole, 0, kolumna);
  auto* rzad = new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(przyciski)), &okno);
  uklad->addWidget(rzad, 1, 0, 1, kolumna + 1);
  QObject::connect(rzad, &QDialogButtonBox::clicked, &okno,
                   [&](QAbstractButton* b) { okno.done(int(rzad->standardButton(b))); });
  if (QPushButton* b = rzad->button(QDialogButtonBox::StandardButton(int(domyslny)))) {
    b->setDefault(true);
    b->setFocus();
  }
  const QSize ekran = Ekran(&okno);
  const int szerokosc = NajszerszePudelko(ekran) - 60;
  const QFontMetrics miara(pole->font());
  const int wysokoscTekstu =
      miara.boundingRect(QRect(0, 0, szerokosc - 40, 1 << 24), Qt::TextWrapAnywhere, tekst).height() + 2 * miara.height();
  pole->setMinimumSize(szerokosc, std::min(wysokoscTekstu, ekran.height() / 2));
  const int wynik = okno.exec();
  if (wynik != QDialog::Rejected) return static_cast<QMessageBox::StandardButton>(wynik);
  // Escape or the close box, as a message box takes them.
  return przyciski.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
}

QMessageBox::StandardButton Pokaz(QMessageBox::Icon ikona, const QString& tytul, const QString& tekst,
                                  QMessageBox::StandardButtons przyciski, QMessageBox::StandardButton domyslny) {
  PowrotPoDialogu powrot;
  const QString wiersze = ZLamaniemLinii(tekst);
  QMessageBox box(ikona, tytul, wiersze, przyciski, Rodzic());
  box.setTextFormat(Qt::PlainText);  // texts may come from files or downloads
  box.setDefaultButton(domyslny);
  if (!MiesciSieWPudelku(box, wiersze)) return PokazPrzewijany(ikona, tytul, wiersze, przyciski, domyslny);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The file dialogs must not move the process's current directory.
struct ZachowajKatalog {
  QString katalog = pliki::KatalogBiezacy();
  ~ZachowajKatalog() {
    try {
      pliki::UstawKatalog(katalog);
    } catch (const Blad&) {
    }
  }
};

// A folder relative to the current directory made whole, names kept by their bytes.
QString Bezwzgledna(const QString& katalog) {
  return QDir::cleanPath(QDir::isRelativePath(katalog) ? pliki::KatalogBiezacy() + QLatin1Char('/') + katalog : katalog);
}

// The columns of Qt's file model after the name.
enum KolumnaPlikow { kRozmiar = 1, kRodzaj = 2, kData = 3 };

QString TekstDaty(const QLocale& jezyk, const QDateTime& chwila) {
  return jezyk.toString(chwila, QLocale::ShortFormat);
}

// Sizes and dates in the dialog's own locale: Qt's file model writes them in
// the system's, which is English on a system set to no language.
class WJezykuDialogu : public QIdentityProxyModel {
 public:
  WJezykuDialogu(const QLocale& jezyk, QObject* rodzic) : QIdentityProxyModel(rodzic), jezyk_(jezyk) {}
  QVariant data(const QModelIndex& indeks, int rola) const override {
    const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!pliki || rola != Qt::DisplayRole || (indeks.column() != kRozmiar && indeks.column() != kData))
      return QIdentityProxyModel::data(indeks, rola);
    const QModelIndex zrodlo = mapToSource(indeks);
    if (indeks.column() == kData) return TekstDaty(jezyk_, pliki->lastModified(zrodlo));
    return pliki->isDir(zrodlo) ? QString() : jezyk_.formattedDataSize(pliki->size(zrodlo));
  }

 private:
  QLocale jezyk_;
};

// Every column at least as wide as its heading, the size and date columns as
// their widest texts and the type column as the kinds of file the programs'
// folders hold, so that none is cut short; widths the user left wider stay.
void PoszerzKolumny(QFileDialog& d, QTreeView& widok) {
  const QLocale jezyk = d.locale();
  const QFontMetrics miara(widok.font());
  const int margines = 2 * (widok.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &widok) + 1) + 2;
  const auto najszerszy = [&](const QStringList& teksty) {
    int w = 0;
    for (const QString& t : teksty) w = std::max(w, miara.horizontalAdvance(t));
    return w + margines;
  };
  QStringList rozmiary, rodzaje, daty;
  const QMimeDatabase typy;
  for (const char* typ : {"application/octet-stream", "text/plain", "image/jpeg", "image/bmp", "image/png"})
    rodzaje << typy.mimeTypeForName(QString::fromLatin1(typ)).comment();
  if (const QAbstractFileIconProvider* ikony = d.iconProvider())
    rodzaje << ikony->type(QFileInfo(d.directory().absolutePath()));  // a folder
  for (int k = 1; k <= 5; ++k) rozmiary << jezyk.formattedDataSize((qint64(1) << (10 * k)) - 1);
  for (int miesiac = 1; miesiac <= 12; ++miesiac)
    for (const QTime czas : {QTime(23, 58, 58), QTime(12, 58, 58), QTime(8, 8, 8)})
      daty << TekstDaty(jezyk, QDateTime(QDate(2028, miesiac, 28), czas));
  QHeaderView* naglowek = widok.header();
  for (int c = 0; c < naglowek->count(); ++c) {
    int w = std::max(naglowek->sectionSize(c), naglowek->sectionSizeHint(c));
    if (c == kRozmiar) w = std::max(w, najszerszy(rozmiary));
    if (c == kRodzaj) w = std::max(w, najszerszy(rodzaje));
    if (c == kData) w = std::max(w, najszerszy(daty));
    naglowek->resizeSection(c, w);
  }
}

// When the dialog is laid out, just before it shows, it grows (to the
// screen's width at most) until its file view holds every column side by side.
class SzerokoscDialogu : public QObject {
 public:
  SzerokoscDialogu(QFileDialog& d, QTreeView& widok) : QObject(&d), dialog_(d), widok_(widok) {
    d.installEventFilter(this);
  }
  bool eventFilter(QObject* obiekt, QEvent* e) override {
    if (obiekt == &dialog_ && e->type() == QEvent::Show) Poszerz();
    return false;
  }

 private:
  void Poszerz() {
    const QHeaderView* naglowek = widok_.header();
    int potrzebna = 0;
    for (int c = 0; c < naglowek->count(); ++c)
      if (!naglowek->isSectionHidden(c)) potrzebna += naglowek->sectionSize(c);
    // Room for the scroll bar a long folder brings.
    if (!widok_.verticalScrollBar()->isVisible())
      potrzebna += widok_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &widok_);
    const int brak = potrzebna - widok_.viewport()->width();
    if (brak <= 0) return;
    // Only resized: the dialog places itself after this, by its new size.
    dialog_.resize(std::min(dialog_.width() + brak, Ekran(&dialog_).width()), dialog_.height());
  }
  QFileDialog& dialog_;
  QTreeView& widok_;
};

// Folders named in Windows-1250 bytes reach the dialog through `przejscie`.
void Przygotuj(QFileDialog& d, const OpcjePliku& o, pliki::PrzejscieDlaQt& przejscie) {
  d.setOption(QFileDialog::DontUseNativeDialog, true);
  d.setProxyModel(new WJezykuDialogu(d.locale(), &d));
  const QString filtry = FiltrQt(o.filtr);
  d.setNameFilter(filtry);
  const QStringList lista = filtry.split(QStringLiteral(";;"));
  if (o.indeksFiltra >= 1 && o.indeksFiltra <= lista.size()) d.selectNameFilter(lista[o.indeksFiltra - 1]);
  QString rozszerzenie = o.domyslneRozszerzenie;
  rozszerzenie.remove(QStringLiteral("*.")).remove(QLatin1Char('.'));
  d.setDefaultSuffix(rozszerzenie);
  if (!o.katalogPoczatkowy.isEmpty()) d.setDirectory(przejscie.DlaQt(Bezwzgledna(o.katalogPoczatkowy)));
  // Without a folder of its own Qt takes the last one shown, or the current
  // one as Qt reads it; in a folder named in Windows-1250 bytes neither exists.
  else if (!QFileInfo(d.directory().absolutePath()).isDir()) d.setDirectory(przejscie.DlaQt(pliki::KatalogBiezacy()));
  if (!o.nazwaPliku.isEmpty())
    d.selectFile(QDir::isAbsolutePath(o.nazwaPliku) ? przejscie.DlaQt(o.nazwaPliku) : o.nazwaPliku);
  if (auto* widok = d.findChild<QTreeView*>()) {
    PoszerzKolumny(d, *widok);
    new SzerokoscDialogu(d, *widok);
  }
}

// Qt keeps the folder a dialog showed last for the next dialog with no folder
// of its own, and the folders it showed in its history, in this process and in
// its settings. A link's temporary folder goes with the dialog and anyone may
// make one of that name again, so before the dialog goes both name the folders
// the links stood for instead.
void BezLaczy(QFileDialog& d, const pliki::PrzejscieDlaQt& przejscie) {
  const QString folder = d.directory().absolutePath();
  const QString prawdziwy = przejscie.ZQt(folder);
  if (prawdziwy != folder) {
    // The folder the dialog shows is in the history as well: it shows the
    // nearest one above that Qt reaches.
    QString powyzej = prawdziwy;
    while (!QFileInfo(powyzej).isDir() && QFileInfo(powyzej).path() != powyzej) powyzej = QFileInfo(powyzej).path();
    d.setDirectory(powyzej);
    d.setDirectory(prawdziwy);
  }
  QStringList historia;
  for (const QString& h : d.history())
    if (przejscie.ZQt(h) == h) historia << h;
  d.setHistory(historia);
}

// An ending by SIGTERM, SIGHUP or SIGINT while a file dialog goes through links
// would leave their temporary folder behind. Each folder and link is made here,
// its path written for the handler before it exists; such a signal removes
// what was made and then ends the program as it would have, with nothing asked
// and no answer taken from the dialog. The handler only reads what was written
// for it beforehand and makes plain system calls.
class SprzatanieNaSygnal final : public pliki::PrzejscieDlaQt::Zakladanie {
 public:
  SprzatanieNaSygnal() = default;
  SprzatanieNaSygnal(const SprzatanieNaSygnal&) = delete;
  SprzatanieNaSygnal& operator=(const SprzatanieNaSygnal&) = delete;
  ~SprzatanieNaSygnal() {
    for (std::size_t i = 0; i < std::size(kSygnaly); ++i)
      if (zmieniony_[i]) ::sigaction(kSygnaly[i], &poprzedni_[i], nullptr);
    if (pilnuje_) uzyte_.store(poczatek_, std::memory_order_release);
  }
  int Zaloz(const QByteArray& sciezka, const char* cel) override {
    Pilnuj();
    const std::size_t od = uzyte_.load(std::memory_order_relaxed);
    const std::size_t dlugosc = std::size_t(sciezka.size()) + 1;
    if (od + dlugosc > sizeof sciezki_) return ENAMETOOLONG;  // what the handler cannot know is not made
    // Writing the path and making it are one step. On this thread such a
    // signal waits until the step is done; on another, the handler waits for
    // it, so the path it reads is made or taken back by then.
    const sigset_t sygnaly = Sygnaly();
    sigset_t dotad;
    ::pthread_sigmask(SIG_BLOCK, &sygnaly, &dotad);
    int wynik = EINTR;  // the program is ending: nothing more is made
    if (!(stan_.fetch_or(kKrok) & kKoniec)) {
      std::memcpy(sciezki_ + od, sciezka.constData(), dlugosc);
      uzyte_.store(od + dlugosc, std::memory_order_release);
      wynik = pliki::PrzejscieDlaQt::Zaloz(sciezka.constData(), cel);
      if (wynik != 0) uzyte_.store(od, std::memory_order_release);
    }
    stan_.fetch_and(~kKrok);
    ::pthread_sigmask(SIG_SETMASK, &dotad, nullptr);
    return wynik;
  }

 private:
  static constexpr int kSygnaly[] = {SIGTERM, SIGHUP, SIGINT};
  static sigset_t Sygnaly() {
    sigset_t s;
    sigemptyset(&s);
    for (const int sygnal : kSygnaly) sigaddset(&s, sygnal);
    return s;
  }
  // Before the first path is written: the handler, and where this dialog's paths start.
  void Pilnuj() {
    if (pilnuje_) return;
    pilnuje_ = true;
    // After the paths of the dialogs already open, for a dialog opened from another.
    poczatek_ = uzyte_.load(std::memory_order_relaxed);
    proces_.store(::getpid());
    struct sigaction usun{};
    usun.sa_handler = UsunIZakoncz;
    usun.sa_mask = Sygnaly();
    for (std::size_t i = 0; i < std::size(kSygnaly); ++i) {
      ::sigaction(kSygnaly[i], nullptr, &poprzedni_[i]);
      // A signal the program was started to ignore does not end it now either.
      if (!(poprzedni_[i].sa_flags & SA_SIGINFO) && poprzedni_[i].sa_handler == SIG_IGN) continue;
      zmieniony_[i] = ::sigaction(kSygnaly[i], &usun, nullptr) == 0;
    }
  }
  static void UsunIZakoncz(int sygnal) {
    // Not in a process started from this one before it runs its program:
    // there the step of the thread that made it may never end.
    if (::getpid() == proces_.load()) {
      stan_.fetch_or(kKoniec);
      while (stan_.load() & kKrok) ::poll(nullptr, 0, 1);
      // From the last one made: a link before the folder it is in.
      for (std::size_t koniec = uzyte_.load(std::memory_order_acquire); koniec > 0;) {
        std::size_t poczatek = koniec - 1;
        while (poczatek > 0 && sciezki_[poczatek - 1] != '\0') --poczatek;
        if (::unlink(sciezki_ + poczatek) != 0) ::rmdir(sciezki_ + poczatek);
        koniec = poczatek;
      }
    }
    struct sigaction domyslna{};
    domyslna.sa_handler = SIG_DFL;
    sigemptyset(&domyslna.sa_mask);
    ::sigaction(sygnal, &domyslna, nullptr);
    // Delivered when the handler returns: the program ends by this signal.
    ::raise(sygnal);
  }
  // The paths to remove, each ending in a zero byte, in the order they were
  // made. Only the GUI thread, where the dialogs run, writes them.
  static inline char sciezki_[1 << 15];
  static inline std::atomic<std::size_t> uzyte_{0};
  static inline std::atomic<pid_t> proces_{0};
  // A step under way, and the program ending: once it ends no step begins.
  static constexpr unsigned kKrok = 1, kKoniec = 2;
  static inline std::atomic<unsigned> stan_{0};
  // The handler uses them, so none may take a lock.
  static_assert(std::atomic<std::size_t>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free &&
                std::atomic<unsigned>::is_always_lock_free);

  bool pilnuje_ = false;
  std::size_t poczatek_ = 0;
  struct sigaction poprzedni_[std::size(kSygnaly)]{};
  bool zmieniony_[std::size(kSygnaly)]{};
};

// The file dialog set up by `tryb`; the path chosen, by the bytes it stands for.
std::optional<QString> WybierzPlik(const OpcjePliku& opcje, const std::function<void(QFileDialog&)>& tryb) {
  PowrotPoDialogu powrot;
  ZachowajKatalog zachowaj;
  // Gone last: the links go before it.
  SprzatanieNaSygnal sprzatanie;
  pliki::PrzejscieDlaQt przejscie(&sprzatanie);
  QFileDialog d(Rodzic());
  Przygotuj(d, opcje, przejscie);
  tryb(d);
  const bool wybrany = d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty();
  const QString plik = wybrany ? d.selectedFiles().first() : QString();
  BezLaczy(d, przejscie);
  if (!wybrany) return std::nullopt;
  return przejscie.ZQt(QDir::toNativeSeparators(plik));
}
}  // namespace

Dialogi& dialogi() {
  static DialogiQt prawdziwe;
  return g_zastepstwo ? *g_zastepstwo : prawdziwe;
}

void UstawDialogi(Dialogi* zastepstwo) { g_zastepstwo = zastepstwo; }

namespace {
bool Uruchom(DialogPliku& d, std::optional<QString> (Dialogi::*okno)(const OpcjePliku&)) {
  d.opcje.nazwaPliku = d.FileName;
  const std::optional<QString> nazwa = (dialogi().*okno)(d.opcje);
  if (!nazwa) return false;
  d.FileName = *nazwa;
  return true;
}
}  // namespace

bool DialogPliku::Otworz() { return Uruchom(*this, &Dialogi::otworzPlik); }
bool DialogPliku::Zapisz() { return Uruchom(*this, &Dialogi::zapiszPlik); }

QString FiltrQt(const QString& filtr) {
  const QStringList czesci = filtr.split(QLatin1Char('|'));
  QStringList wynik;
  for (int i = 0; i + 1 < czesci.size(); i += 2) {
    QString wzorce = czesci[i + 1];
    wzorce.replace(QLatin1Char(';'), QLatin1Char(' '));
    wynik << QStringLiteral("%1 (%2)").arg(czesci[i], wzorce);
  }
  return wynik.join(QStringLiteral(";;"));
}

bool DialogiQt::pytanie(const QString& tekst) {
  return Pokaz(QMessageBox::NoIcon, QStringLiteral("Pytanie"), tekst, QMessageBox::Yes | QMessageBox::No,
               QMessageBox::Yes) == QMessageBox::Yes;
}

void DialogiQt::informacja(const QString& tekst) {
  Pokaz(QMessageBox::NoIcon, QStringLiteral("Informacja"), tekst, QMessageBox::Ok, QMessageBox::Ok);
}

void DialogiQt::blad(const QString& tekst) {
  Pokaz(QMessageBox::Critical, QApplication::applicationName(), tekst, QMessageBox::Ok, QMessageBox::Ok);
}

std::optional<QString> DialogiQt::otworzPlik(const OpcjePliku& opcje) {
  return WybierzPlik(opcje, [](QFileDialog& d) {
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::AnyFile);  // a name that does not exist is accepted
  });
}

std::optional<QString> DialogiQt::zapiszPlik(const OpcjePliku& opcje) {
  return WybierzPlik(opcje, [&opcje](QFileDialog& d) {
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setOption(QFileDialog::DontConfirmOverwrite, !opcje.pytajPrzedZastapieniem);
  });
}

bool DialogiQt::drukowanie(Drukarka& drukarka) { return drukarka.OknoDrukowania(Rodzic()); }

namespace {
// A font given by its style bits, as the font file stores them, named by the
// family's own style that those bits select. Qt's font dialog looks its style
// up by a name built from the bits ("Normal", translated "Normalny"), which
// families name otherwise ("Regular", "Book"), and then shows and returns the
// first style of its list, often a bold or an italic one.
QFont ZNazwaStylu(QFont f) {
  if (!f.styleName().isEmpty()) return f;
  const QString styl = QFontInfo(f).styleName();
  if (QFontDatabase::styles(f.family()).contains(styl)) f.setStyleName(styl);
  return f;
}
}  // namespace

std::optional<QFont> DialogiQt::czcionka(const QFont& poczatkowa) {
  PowrotPoDialogu powrot;
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, ZNazwaStylu(poczatkowa), Rodzic());
  if (!ok) return std::nullopt;
  return f;
}

std::optional<WyborCzcionki> Dialogi::czcionkaZKolorem(const WyborCzcionki& poczatkowa) {
  const std::optional<QFont> f = czcionka(poczatkowa.czcionka);
  if (!f) return std::nullopt;
  return WyborCzcionki{*f, poczatkowa.kolor};
}

namespace {
// The sixteen colours a system font dialog offers.
struct NazwanyKolor {
  const char* nazwa;
  QRgb rgb;
};
constexpr NazwanyKolor kKolory[] = {
    {"Czarny", 0x000000},   {"Bordowy", 0x800000},  {"Zielony", 0x008000},   {"Oliwkowy", 0x808000},
    {"Granatowy", 0x000080}, {"Purpurowy", 0x800080}, {"Morski", 0x008080},   {"Szary", 0x808080},
    {"Srebrny", 0xC0C0C0},  {"Czerwony", 0xFF0000}, {"Limonowy", 0x00FF00},  {"Żółty", 0xFFFF00},
    {"Niebieski", 0x0000FF}, {"Fuksja", 0xFF00FF},   {"Akwamaryna", 0x00FFFF}, {"Biały", 0xFFFFFF},
};

QIcon Probka(const QColor& kolor) {
  QPixmap p(24, 12);
  p.fill(kolor);
  return QIcon(p);
}

// Return or Enter that no control of the embedded font dialog uses would stop
// in it, which shows no default button: they confirm the whole dialog.
class ZatwierdzanieEnterem : public QObject {
 public:
  ZatwierdzanieEnterem(QDialog* osadzony, QDialog* okno) : QObject(osadzony), okno_(okno) {
    osadzony->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int klawisz = static_cast<QKeyEvent*>(e)->key();
    if (klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter) return false;
    okno_->accept();
    return true;
  }

 private:
  QDialog* okno_;
};
}  // namespace

std::optional<WyborCzcionki> DialogiQt::czcionkaZKolorem(const WyborCzcionki& poczatkowa) {
  PowrotPoDialogu powrot;
  QDialog okno(Rodzic());
  okno.setObjectName(QStringLiteral("FontDialog1"));
  okno.setWindowTitle(QStringLiteral("Czcionka"));
  auto* uklad = new QVBoxLayout(&okno);
  // Qt's font dialog has no colour: it is embedded and the colour added below it.
  auto* czcionka = new QFontDialog(&okno);
  czcionka->setWindowFlags(Qt::Widget);
  czcionka->setOptions(QFontDialog::DontUseNativeDialog | QFontDialog::NoButtons);
  czcionka->setCurrentFont(ZNazwaStylu(poczatkowa.czcionka));
  // Escape, or Return in its name and style lists, would hide only the
  // embedded dialog: they cancel or confirm the whole dialog.
  QObject::connect(czcionka, &QDialog::rejected, &okno, &QDialog::reject);
  QObject::connect(czcionka, &QDialog::accepted, &okno, &QDialog::accept);
  new ZatwierdzanieEnterem(czcionka, &okno);
  uklad->addWidget(czcionka);

  auto* wiersz = new QHBoxLayout;
  auto* etykieta = new QLabel(QStringLiteral("Kolor:"), &okno);
  auto* kolor = new QComboBox(&okno);
  kolor->setObjectName(QStringLiteral("kolor"));
  etykieta->setBuddy(kolor);
  const QColor start = poczatkowa.kolor.isValid() ? poczatkowa.kolor.toRgb() : QColor(Qt::black);
  int wybrany = -1;
  for (const NazwanyKolor& k : kKolory) {
    const QColor c = QColor::fromRgb(k.rgb);
    if (c.rgb() == start.rgb() && wybrany < 0) wybrany = kolor->count();
    kolor->addItem(Probka(c), QString::fromUtf8(k.nazwa), c);
  }
  if (wybrany < 0) {
    kolor->insertItem(0, Probka(start), QStringLiteral("Własny"), start);
    wybrany = 0;
  }
  kolor->setCurrentIndex(wybrany);
  wiersz->addWidget(etykieta);
  wiersz->addWidget(kolor, 1);
  uklad->addLayout(wiersz);

  auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &okno);
  QObject::connect(przyciski, &QDialogButtonBox::accepted, &okno, &QDialog::accept);
  QObject::connect(przyciski, &QDialogButtonBox::rejected, &okno, &QDialog::reject);
  uklad->addWidget(przyciski);

  if (okno.exec() != QDialog::Accepted) return std::nullopt;
  // The start colour comes back as it went in when the user kept it.
  const QColor wynik = kolor->currentData().value<QColor>();
  return WyborCzcionki{czcionka->currentFont(), wynik.rgb() == start.rgb() ? poczatkowa.kolor : wynik};
}

std::optional<QString> DialogiQt::zapytanie(const QString& tytul, const QString& etykieta, const QString& wartosc) {
  PowrotPoDialogu powrot;
  bool ok = false;
  const QString t = QInputDialog::getText(Rodzic(), tytul, etykieta, QLineEdit::Normal, wartosc, &ok);
  if (!ok) return std::nullopt;
  return t;
}
