#pragma once
// The keyboard as the user meets it after something closes: the control that
// holds the focus, keys typed into the focused window, and what every edit
// held before them.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

inline std::string Nazwa(const QWidget* w) {
  if (!w) return "nic";
  const QString n = w->objectName();
  return (n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n).toStdString();
}

// Where `w` lies in its window.
inline QRect WOknie(const QWidget* w) { return {w->mapTo(w->window(), QPoint()), w->size()}; }

// A click where the user clicks into a control: the cells of a list or a memo, not its frame.
inline void KliknijW(QWidget* w) {
  auto* obszar = qobject_cast<QAbstractScrollArea*>(w);
  QWidget* cel = obszar ? obszar->viewport() : w;
  QTest::mouseClick(cel, Qt::LeftButton, {}, QPoint(cel->width() / 2, std::min(cel->height() / 2, 8)));
}

// Keys typed on the keyboard: the window system hands them to the active window.
inline void Pisz(const char* tekst) {
  for (const char* z = tekst; *z; ++z) {
    QWindow* okno = QGuiApplication::focusWindow();
    ASSERT_NE(okno, nullptr) << "no window takes the keys";
    QTest::keyClick(okno, *z);
  }
}

// The text and cursor of every single-line edit of every window (those of
// drop-down lists and date pickers too).
struct StanEdycji {
  QPointer<QLineEdit> edycja;
  QString tekst;
  int kursor;
};

inline std::vector<StanEdycji> Edycje() {
  std::vector<StanEdycji> w;
  for (QWidget* okno : QApplication::topLevelWidgets())
    for (QLineEdit* e : okno->findChildren<QLineEdit*>()) w.push_back({e, e->text(), e->cursorPosition()});
  return w;
}

// After `tekst` was typed: every edit holds what it held, except `cel`,
// which has the keys where its cursor was, none of its text replaced.
inline void SprawdzEdycje(const std::vector<StanEdycji>& przed, const QWidget* cel, const QString& tekst) {
  for (const StanEdycji& s : przed) {
    if (!s.edycja) continue;
    QString oczekiwany = s.tekst;
    if (s.edycja == cel) oczekiwany.insert(s.kursor, tekst);
    EXPECT_EQ(s.edycja->text(), oczekiwany) << Nazwa(s.edycja);
  }
}

// The focus is on `cel` (or in it: the cell editor of a grid), and no edit
// holds it with its text selected. A window as `cel`: no control of it holds
// the keys, and it is the active one.
inline void SprawdzFokus(const QWidget* cel) {
  QWidget* f = QApplication::focusWidget();
  if (cel && cel->isWindow()) {
    EXPECT_TRUE(!f || f == cel) << "focus on " << Nazwa(f) << ", not with the window";
    EXPECT_EQ(QApplication::activeWindow(), cel) << Nazwa(QApplication::activeWindow());
    return;
  }
  EXPECT_TRUE(f && cel && (f == cel || cel->isAncestorOf(f))) << "focus on " << Nazwa(f) << ", not on " << Nazwa(cel);
  if (auto* e = qobject_cast<QLineEdit*>(f)) EXPECT_FALSE(e->hasSelectedText()) << Nazwa(e) << " selected";
}

// Closes the next modal dialog with a key once it is shown and active, as
// the user would; `wDialogu` tells whether a control of it held the focus then.
inline void ZamknijDialogKlawiszem(Qt::Key klawisz, bool* wDialogu) {
  auto* t = new QTimer;
  t->setInterval(10);
  QObject::connect(t, &QTimer::timeout, [t, klawisz, wDialogu] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d || !d->isActiveWindow()) return;
    QWidget* f = QApplication::focusWidget();
    *wDialogu = f && d->isAncestorOf(f);
    t->stop();
    t->deleteLater();
    QTest::keyClick(f ? f : d, klawisz);
  });
  t->start();
}

// The close box of the window's frame: the window system asks the window to close.
inline void ZamknijZRamki(QWidget* okno) {
  ASSERT_NE(okno->windowHandle(), nullptr);
  okno->windowHandle()->close();
}

inline bool CzekajNaAktywne(QWidget* okno) {
  return QTest::qWaitFor([okno] { return okno->isActiveWindow(); }, 2000);
}

// One way of opening and closing a panel, a chooser, a window or a dialog of
// the program behind fixture F.
template <class F>
struct PrzypadekFokusu {
  const char* nazwa;
  // The control the user works in before, clicked into; nullptr: none holds the focus.
  std::function<QWidget*(F&)> przed;
  // Opens it, as the user does.
  std::function<void(F&)> otworz;
  // The control inside it the user clicks into; nullptr: the one its window gave the focus, if any.
  std::function<QWidget*(F&)> wewnatrz;
  // The window it is, when it is one of its own (it is waited for), or nullptr.
  std::function<QWidget*(F&)> okno;
  std::function<void(F&)> zamknij;
  // Where the focus must be then.
  std::function<QWidget*(F&)> cel;
};

template <class F>
void PrintTo(const PrzypadekFokusu<F>& p, std::ostream* os) {
  *os << p.nazwa;
}

template <class F>
std::string NazwaPrzypadku(const ::testing::TestParamInfo<PrzypadekFokusu<F>>& i) {
  return i.param.nazwa;
}

// Opens, clicks inside, closes; then the focus must be on the case's control,
// in the active window, and keys typed there change no other edit. Returns
// that control. `przedZamknieciem` runs just before the closing.
template <class F>
QWidget* SprawdzZamkniecie(F& f, const PrzypadekFokusu<F>& p, const std::function<void()>& przedZamknieciem = {}) {
  if (QWidget* przed = p.przed(f)) {
    KliknijW(przed);
    EXPECT_EQ(QApplication::focusWidget(), przed) << Nazwa(QApplication::focusWidget());
  } else if (QWidget* fokus = QApplication::focusWidget()) {
    fokus->clearFocus();
  }
  p.otworz(f);
  if (QWidget* osobne = p.okno(f)) EXPECT_TRUE(CzekajNaAktywne(osobne)) << Nazwa(osobne);
  if (QWidget* w = p.wewnatrz(f)) {
    KliknijW(w);
    // An edit of a drop-down list hands its focus to the list.
    QWidget* fokus = QApplication::focusWidget();
    EXPECT_TRUE(fokus && (fokus == w || w->isAncestorOf(fokus) || fokus->isAncestorOf(w))) << Nazwa(fokus);
  }
  if (przedZamknieciem) przedZamknieciem();

  p.zamknij(f);
  QWidget* cel = p.cel(f);
  EXPECT_TRUE(cel && CzekajNaAktywne(cel->window())) << Nazwa(cel);
  SprawdzFokus(cel);

  const std::vector<StanEdycji> edycje = Edycje();
  Pisz("QQQ");
  SprawdzEdycje(edycje, cel, "QQQ");
  return cel;
}

// Where the keys are before a panel, a chooser or a window opens: in a field
// (its cursor in the middle of its text), in the list the user works in (the
// course grid, the entry list), or in no control.
enum class Start { Pole, Lista, Nigdzie };

inline std::string NazwaStartu(Start s) { return s == Start::Pole ? "Pole" : s == Start::Lista ? "Lista" : "Nigdzie"; }
inline void PrintTo(Start s, std::ostream* os) { *os << NazwaStartu(s); }

// One panel, chooser or window of the program behind fixture F, opened and
// closed one way. F provides:
//   QWidget* Miejsce(Start)  the control to work in first (nullptr: none), with the keys put there;
//   QWidget* Nigdzie()       where the keys go when nothing else takes them;
//   QStringList Stan()       what the user's data shows: its fields, the grid's cells, the chosen entry;
//   void SprawdzPisanie(QWidget* cel, const QStringList& stan)  "QQQ" typed after the close went into `cel`.
template <class F>
struct PrzypadekPanelu {
  const char* nazwa;
  std::vector<Start> starty;
  std::function<void(F&)> otworz;
  // The panel or window itself: the keys stay inside it while it is open.
  std::function<QWidget*(F&)> wnetrze;
  bool piszWewnatrz;  // keys typed while it is open (false where a key is a choice that closes it)
  std::function<void(F&)> zamknij;
  bool anuluje;  // the close takes back what was done in it: nothing the user had changes
  // Where the keys must be after the close, given the control they were in first (nullptr: none).
  // Unset: that control, or where the keys go when nothing else takes them.
  std::function<QWidget*(F&, QWidget*)> cel = {};
  // Run before the keys are put in their first place (a window to work in opened).
  std::function<void(F&)> przygotuj = {};
};

template <class F>
void PrintTo(const PrzypadekPanelu<F>& p, std::ostream* os) {
  *os << p.nazwa;
}

template <class F>
using ParaPanelu = std::tuple<PrzypadekPanelu<F>, Start>;

// The table crossed with the start places each row allows.
template <class F, size_t N>
std::vector<ParaPanelu<F>> ZeStartami(const PrzypadekPanelu<F> (&przypadki)[N]) {
  std::vector<ParaPanelu<F>> w;
  for (const auto& p : przypadki)
    for (Start s : p.starty) w.emplace_back(p, s);
  return w;
}

template <class F>
std::string NazwaPary(const ::testing::TestParamInfo<ParaPanelu<F>>& i) {
  return std::string(std::get<0>(i.param).nazwa) + "_" + NazwaStartu(std::get<1>(i.param));
}

// The keys are inside `w`: in a control of it, or with it when none of its
// controls takes them.
inline void SprawdzWewnatrz(const QWidget* w, const char* kiedy) {
  QWidget* f = QApplication::focusWidget();
  const bool wOknie = w->isWindow() && !f && QApplication::activeWindow() == w;
  EXPECT_TRUE(wOknie || (f && (f == w || w->isAncestorOf(f)))) << kiedy << ": focus on " << Nazwa(f) << ", outside " << Nazwa(w);
}

// Every edit outside `w` holds what it held.
inline void SprawdzEdycjePoza(const std::vector<StanEdycji>& przed, const QWidget* w, const char* kiedy) {
  for (const StanEdycji& s : przed)
    if (s.edycja && !w->isAncestorOf(s.edycja))
      EXPECT_EQ(s.edycja->text().toStdString(), s.tekst.toStdString()) << kiedy << ": " << Nazwa(s.edycja);
}

// Where two states differ, for a readable failure ("" when they don't).
inline std::string Roznice(const QStringList& teraz, const QStringList& przed) {
  std::string w;
  for (qsizetype i = 0; i < std::max(teraz.size(), przed.size()); ++i) {
    const QString a = i < przed.size() ? przed[i] : QStringLiteral("(none)");
    const QString b = i < teraz.size() ? teraz[i] : QStringLiteral("(none)");
    if (a != b) w += std::to_string(i) + ": \"" + a.toStdString() + "\" -> \"" + b.toStdString() + "\"; ";
  }
  return w;
}

// Keys typed, Tab pressed many times both ways, keys typed again while it is
// open: they all stay in it. Then it closes, and the keys are back where they
// were first, or where nothing takes them.
template <class F>
void SprawdzPanel(F& f, const PrzypadekPanelu<F>& p, Start start) {
  if (p.przygotuj) p.przygotuj(f);
  QWidget* przed = f.Miejsce(start);
  auto* pole = qobject_cast<QLineEdit*>(przed);
  const int kursor = pole ? pole->cursorPosition() : -1;
  const QStringList stan = f.Stan();
  const std::vector<StanEdycji> edycje = Edycje();

  p.otworz(f);
  QWidget* w = p.wnetrze(f);
  ASSERT_NE(w, nullptr);
  if (w->isWindow()) EXPECT_TRUE(CzekajNaAktywne(w)) << Nazwa(w);
  SprawdzWewnatrz(w, "opened");
  // What opening it showed (a panel reads its settings) stays as it is.
  const std::vector<StanEdycji> otwarte = Edycje();
  const QStringList stanOtwartego = f.Stan();
  auto wciazWewnatrz = [&](const char* kiedy) {
    SprawdzWewnatrz(w, kiedy);
    SprawdzEdycjePoza(otwarte, w, kiedy);
    EXPECT_EQ(Roznice(f.Stan(), stanOtwartego), "") << kiedy;
  };
  if (p.piszWewnatrz) {
    Pisz("KKK");
    wciazWewnatrz("typed");
  }
  for (int i = 0; i < 12; ++i) QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
  wciazWewnatrz("Tab");
  for (int i = 0; i < 5; ++i) QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Backtab, Qt::ShiftModifier);
  wciazWewnatrz("Shift+Tab");
  if (p.piszWewnatrz) {
    Pisz("KKK");
    wciazWewnatrz("typed after Tab");
  }

  p.zamknij(f);
  QWidget* cel = p.cel ? p.cel(f, przed) : (przed ? przed : f.Nigdzie());
  ASSERT_NE(cel, nullptr);
  EXPECT_TRUE(CzekajNaAktywne(cel->window())) << Nazwa(cel);
  SprawdzFokus(cel);
  // A grid is back at its current cell, no editor open.
  if (auto* widok = qobject_cast<QAbstractItemView*>(cel)) {
    EXPECT_EQ(QApplication::focusWidget(), widok);
    EXPECT_EQ(widok->indexWidget(widok->currentIndex()), nullptr) << "editor open";
  }
  if (pole && cel == pole) {
    // Where the cursor was; at the end when a choice gave the field a text.
    const bool nowyTekst = std::any_of(edycje.begin(), edycje.end(),
                                       [&](const StanEdycji& s) { return s.edycja == pole && s.tekst != pole->text(); });
    EXPECT_EQ(pole->cursorPosition(), nowyTekst ? int(pole->text().size()) : kursor);
  }
  if (p.anuluje) EXPECT_EQ(Roznice(f.Stan(), stan), "") << "cancelled";

  const std::vector<StanEdycji> poZamknieciu = Edycje();
  const QStringList stanPoZamknieciu = f.Stan();
  Pisz("QQQ");
  SprawdzEdycje(poZamknieciu, cel, "QQQ");
  f.SprawdzPisanie(cel, stanPoZamknieciu);
}
